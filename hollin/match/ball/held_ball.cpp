// Taking the ball in the hands, and the ways of letting go of it: throws, tricks, special shots.

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/chance.h"
#include "hollin/match/players/actor.h"

namespace {

// Carries out what a player does with a ball in his hands: catching it, throwing it in, dropping
// it for a kick, flicking it up or letting off a special shot. The moves are reached through the
// `BallMove` table and take a team and a slot. Letting go runs through `SetReleaseCatch`, which
// ends the hold and the waiting of a restart. The special shots then give `fire` one of the
// constants below, and it places, kicks and marks the ball.
constexpr int kHighStart = pixels(55);

// `power` goes to the kick and `steps` to the ball's special timer; `DrawBall` shows the special
// pictures for as long as that timer is above zero.
struct SpecialShot {
    eSpecialBall kind;
    int startHeight;
    int power;
    int steps;
};

constexpr SpecialShot kCannon = {SPECIAL_BALL_CANNON, pixels(10), 1696, 12};
constexpr SpecialShot kPhantom = {SPECIAL_BALL_PHANTOM, kHighStart, 1600, 10};
constexpr SpecialShot kDrifting = {SPECIAL_BALL_DRIFTING, kHighStart, 384, 50};
constexpr SpecialShot kDash = {SPECIAL_BALL_DASH, kHighStart, 1440, 10};
constexpr int kDecoyPower = 1760;

/// Beside the middle of the goal, by 3 degrees and up to `scatter` more.
int scatteredAim(const Actor& shooter, int scatter) {
    // With a scatter of 5 this gives 3 to 7 degrees, so the shot is never aimed at the exact
    // middle. The sign is drawn separately, and `Mod` brings a heading below 0 or above 359 back
    // into the circle.
    const int miss = Random(scatter) + 3;
    return Mod(GetAngleRange3D(shooter.me.position, shooter.goal()) + randomSign() * miss, 360);
}

void fire(const Actor& shooter, const SpecialShot& shot, int heading) {
    // The ball is placed before it is kicked, so that the flight starts at the shooter and at the
    // height that belongs to the shot.
    shooter.ball.position = {shooter.me.position.x, shooter.me.position.y, shot.startHeight};
    shooter.kick(heading, shot.power);
    shooter.ball.SetSpecialBall(shot.kind, shot.steps);
    shooter.match.RecShoot(shooter.team, shooter.slot);
    shooter.ball.touchLock = 5;
    CGsSound::instance().Reserve(SOUND_SPECIAL_SHOT);
}

}  // namespace

// A move is selected by its position here, so a change of order changes which move an index runs.
const std::array<void (CScGameState::*)(int, int), 8> CScGameState::BallMove = {
    &CScGameState::BallMoveThrowing, &CScGameState::BallMoveKeeper, &CScGameState::BallMoveSapo,
    &CScGameState::BallMoveHero1,    &CScGameState::BallMoveHero2,  &CScGameState::BallMoveHero3,
    &CScGameState::BallMoveHero4,    &CScGameState::BallMoveHero5,
};

void CScGameState::SetPlayerCatch(int team, int slot) {
    const Actor catcher(*this, team, slot);
    catcher.force(MOTION_HOLD_BALL);
    ball().position = catcher.me.position;
    catcher.kick(0, 0);
    catcher.logTouch(true);
    m_possession.keeperHolds = true;
    m_possession.passReceiver = kNobody;
}

// Clearing `keeperHolds` also makes the ball visible again, since `DrawBall` leaves out a ball
// that is held.
void CScGameState::SetReleaseCatch(int team, int slot) {
    const Actor holder(*this, team, slot);
    if (isFollowThrough(holder.me.motion)) {
        holder.me.FaceTarget(holder.forward(950));
    }
    m_possession.keeperHolds = false;
    m_restart.waiting = false;
}

void CScGameState::BallMoveThrowing(int team, int slot) {
    CScPlayer& thrower = player(team, slot);
    // Set before the pass is tried, because the pass reads it for its speed limit and for the
    // decision to wait. The pass clears it only when the ball really leaves.
    thrower.handsRelease = RELEASE_THROW_IN;
    ball().position.z = pixels(40);
    SetReleaseCatch(team, slot);
    if (SetPlayerPass(team, slot, MOTION_PASS)) {
        ball().Update(false);
    } else {
        // The pass was put off for want of a shorter throw, so the thrower is set up again.
        SettingThrowing(&thrower);
    }
}

void CScGameState::BallMoveKeeper(int team, int slot) {
    const Actor keeper(*this, team, slot);
    // A keeper in plain movement, or any keeper in a shoot-out, keeps the ball. Otherwise it is
    // dropped just in front of him, and the mark for his hands makes the next kick a kick from the
    // hands.
    if (isPlainMovement(keeper.me.motion) || m_stage.type == STAGE_PSO) {
        SetPlayerCatch(team, slot);
        keeper.request(MOTION_HOLD_BALL);
        return;
    }
    keeper.kick(keeper.me.facing, pixels(3));
    ball().Update(false);
    keeper.me.handsRelease = RELEASE_FROM_HANDS;
    SetReleaseCatch(team, slot);
}

void CScGameState::BallMoveSapo(int team, int slot) {
    const Actor juggler(*this, team, slot);
    SetReleaseCatch(team, slot);
    // The ball starts 13 pixels behind him and 22 up, then goes forward over him in the direction
    // he faces.
    ball().position = juggler.me.position - GetMovePos(juggler.me.facing, pixels(13));
    ball().position.z = pixels(22);
    const int power = pixels(10) + Random(32);
    juggler.kick(juggler.me.facing, power, pixels(6) + Random(32));
    ball().touchLock = 16;
    juggler.me.busyCounter = 10;
    // Both directions are forgotten, so that steering from before the trick does not carry on into
    // it.
    m_input.heldDirection = kNoHeading;
    m_input.direction = kNoHeading;
    m_possession.supportShotCountdown = 20;
    m_possession.flickUpPlayer = juggler.number();
}

void CScGameState::BallMoveHero1(int team, int slot) {
    const Actor shooter(*this, team, slot);
    SetReleaseCatch(team, slot);
    fire(shooter, kCannon, scatteredAim(shooter, 5));
    m_camera.shotShake = Camera::kShakeFrames;
}

void CScGameState::BallMoveHero2(int team, int slot) {
    const Actor shooter(*this, team, slot);
    SetReleaseCatch(team, slot);
    fire(shooter, kPhantom, scatteredAim(shooter, 7));
    m_camera.shotShake = Camera::kShakeFrames;
    // The decoys come after `fire`, since they start from the position it gives the ball. Each
    // heads for a point up to 399 to either side of straight ahead, and with 1760 against 1600 is
    // kicked harder than the real ball.
    for (auto& decoy : m_phantomBalls) {
        decoy = std::make_unique<CScBall>();
        decoy->position = ball().position;
        const ScP3D target = shooter.forward(1000, randomSigned(400));
        decoy->Force(team, slot, headingTo(decoy->position, target), kDecoyPower, 0, 0);
    }
}

void CScGameState::BallMoveHero3(int team, int slot) {
    const Actor shooter(*this, team, slot);
    SetReleaseCatch(team, slot);
    fire(shooter, kDrifting, shooter.me.facing);
    // The outfield opponents each draw a figure from 100 to 149, while their keeper gets a fixed
    // 64 below.
    for (int stunned = kKeeperSlot + 1; stunned < kPlayersOnPitch; ++stunned) {
        Actor(*this, otherTeam(team), stunned).force(MOTION_TIRED, MODE_STEADY, Random(50) + 100);
    }
    Actor(*this, otherTeam(team), kKeeperSlot).force(MOTION_TIRED, MODE_STEADY, 64);
}

void CScGameState::BallMoveHero4(int team, int slot) {
    const Actor shooter(*this, team, slot);
    SetReleaseCatch(team, slot);
    const int towardsGoal = GetAngleRange3D(shooter.me.position, shooter.forward(900));
    // He is moved 100 pixels, 15 to 45 degrees off the way to the goal, before the shot, because
    // both the ball's start and its aim are taken from his new position.
    shooter.me.position += GetMovePos(Mod(towardsGoal + 15 + Random(31), 360), pixels(100));
    fire(shooter, kDash, scatteredAim(shooter, 7));
    m_camera.shotShake = Camera::kShakeFrames;
}
