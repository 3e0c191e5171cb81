// The ball's flight, and what starts one.
#include "hollin/match/ball/ball.h"

#include <algorithm>
#include <cstdlib>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gfx/random.h"
#include "hollin/match/ball/surface.h"

namespace {

/// A slower ball lies still, and a weaker bounce is none.
constexpr int kLeastSpeed = 32;
/// A faster ball cannot be controlled in its first steps.
constexpr int kFastBall = 96;
constexpr int kFastBallSteps = 6;

constexpr int kMostForecastSteps = 150;
constexpr int kLandedHeight = 5;
constexpr int kPlayingAreaX = 24393;
constexpr int kPlayingAreaY = 11827;

}  // namespace

// Ground speed counts double: speed 100 with a vertical speed of -40 gives 240. Trapping chances
// are read against this scale.
int BallState::pace() const {
    return std::abs(verticalSpeed) + 2 * speed;
}

void BallState::move() {
    position += GetMovePos(heading, speed);
    position.z += verticalSpeed;
}

// Expects move() to have run first. A ball kicked up from the grass must already be above 0 here,
// or its positive vertical speed would be taken for a landing and set to 0.
bool BallState::applyForces() {
    // While the timer runs, drag, gravity, curl and the ground are all skipped, which keeps the
    // flight straight.
    if (specialTimer > 0) {
        --specialTimer;
        return false;
    }
    const Surface& surface = currentSurface();
    if (position.z > 0) {
        speed = speed * surface.C_SPEED_AIR_REG / 1000;
        verticalSpeed -= surface.C_SPEEDZ_AIR_REG;
        // The curl uses the speed just reduced by drag. Spin 300 at speed 480 turns the ball by
        // 300 * 11 / 900 = 3 degrees; a product below 900 turns it by none.
        heading += spin * (speed / 480 + 10) / 900;
        spin = spin * surface.C_SPIN_AIR_REG / 1000;
        return false;
    }
    // A rolling ball loses the larger of a fixed amount and a twentieth of its speed. A bouncing
    // one loses a share and then a fixed amount, which may take it below 0 until finishStep()
    // clears it.
    if (verticalSpeed == 0) {
        speed -= std::max(surface.C_SPEED_REG2, speed / 20);
    } else {
        speed = speed * surface.C_SPEED_REG / 1000 - surface.C_SPEED_REG2;
    }
    const int rise = -verticalSpeed * surface.C_SPEEDZ_REG / 1000 - surface.C_SPEEDZ_REG2;
    verticalSpeed = rise < kLeastSpeed ? 0 : rise;
    position.z = 0;
    heading += spin / 16;
    spin = spin * surface.C_SPIN_REG / 1000;
    return true;
}

// Brings the heading back into 0 to 359 after curl or a random turn, and runs both counters down
// to 0 without passing it.
void BallState::finishStep() {
    heading = Mod(heading, 360);
    if (speed < kLeastSpeed) {
        speed = 0;
    }
    touchLock = std::max(touchLock - 1, 0);
    deflectionCountdown = std::max(deflectionCountdown - 1, 0);
}

void BallState::predictStep() {
    move();
    applyForces();
    finishStep();
}

CScBall& CScBall::operator=(const CScBall& other) {
    BallState::operator=(other);
    return *this;
}

// The holder's slot and the heading survive, but the holder's team goes back to nobody. The
// pictures are released separately because assigning a BallState does not touch them.
void CScBall::init() {
    EndSpecialBall();
    BallState fresh;
    fresh.holder = holder;
    fresh.heading = heading;
    BallState::operator=(fresh);
}

bool CScBall::Update(bool predict) {
    move();
    const bool hitPost = !predict && CheckGoalPost();
    // Read after the post check, which may already have ended the special shot, and before
    // applyForces(), which counts the timer down to 0.
    const bool specialEnds = specialTimer == 1;
    const bool metGround = applyForces();
    if (specialEnds) {
        EndSpecialBall();
    }
    if (metGround && !predict) {
        // A rolling ball only loses its apex. A bounce starts a new arc, so the whole forecast is
        // made again.
        if (verticalSpeed == 0) {
            forecast.apex = BallForecast::kNoApex;
        } else {
            SetBoundPos();
        }
    }
    finishStep();
    return hitPost;
}

// Plays a copy forward, so the real ball and its counters stay as they are. Posts and nets are not
// considered, but the remaining straight flight of a special shot is, since the timer is copied
// too.
void CScBall::SetBoundPos() {
    forecast = {};
    BallState ahead = *this;
    bool lowPointFound = false;
    for (int step = 0; step < kMostForecastSteps; ++step) {
        ahead.predictStep();
        const ScP3D ground(ahead.position.x, ahead.position.y, 0);
        const bool falling = ahead.verticalSpeed <= 0;
        if (falling && !lowPointFound && ahead.heightInPixels() < BallForecast::kReachableHeight) {
            forecast.low = ground;
            lowPointFound = true;
        }
        if (falling && ahead.heightInPixels() < kLandedHeight) {
            forecast.landing = ground;
            return;
        }
        // A ball that leaves the area counts as coming down where it left, even if a low point was
        // found before.
        if (std::abs(ground.x) > kPlayingAreaX || std::abs(ground.y) > kPlayingAreaY) {
            forecast.low = ground;
            forecast.landing = ground;
            return;
        }
        forecast.apex = std::max(forecast.apex, ahead.heightInPixels());
    }
}

ScP3D CScBall::GetMoveFramePos(int frame) const {
    BallState ahead = *this;
    for (int step = 1; step < frame; ++step) {
        ahead.predictStep();
    }
    return ahead.position;
}

// The lock stops only the man who played the ball last; another player's kick goes through and
// replaces him as holder.
void CScBall::Force(int team, int slot, int newHeading, int power, int lift, int curl) {
    if (touchLock > 0 && heldBy(team, slot)) {
        return;
    }
    holderTeam = team;
    holder = slot;
    heading = newHeading;
    speed = power >> 1;
    verticalSpeed = lift;
    spin = curl;
    noteNewFlight();
}

void CScBall::Bound(int team, int slot, int newHeading) {
    // Worked out before the heading is overwritten. A turn of 0 degrees gives 3 and keeps 5 or 6
    // eighths of the speed; a full reversal gives 0 and keeps 2 or 3 eighths. The vertical speed
    // keeps half that share.
    const int glancing = (180 - std::abs(AngDis(heading, newHeading))) / 46;
    holderTeam = team;
    holder = slot;
    heading = newHeading;
    speed = (Random(2) + 2 + glancing) * speed >> 3;
    verticalSpeed = (Random(2) + 2 + glancing) * verticalSpeed >> 4;
    noteNewFlight();
}

// Runs after the new speeds are set, because the forecast and the countdown read them. The special
// shot ends before the forecast, or its timer would hold gravity off in the predicted flight.
// Callers that want a touch lock must set it after the kick.
void CScBall::noteNewFlight() {
    touchLock = 0;
    EndSpecialBall();
    SetBoundPos();
    deflectionCountdown = speed > kFastBall ? kFastBallSteps : 0;
}

// Call it after the kick, since every new flight ends the special shot. Kind and timer are set
// first, so the shot flies even when its pictures fail to load.
void CScBall::SetSpecialBall(eSpecialBall kind, int steps) {
    specialKind = kind;
    specialTimer = steps;
    if (m_specialPackage) {
        return;
    }
    m_specialPackage = makeRef<CGxPZxMgr>();
    m_specialPackage->SetParameter(GXPZD_TYPE_ZERO, GXPZDMGR_PM_PARAM_ZEROEFFECTEX,
                                   GXPZFMGR_PM_PARAM_ZEROEFFECTEX);
    if (!m_specialPackage->SetSource("heroball.pzx", GXPZX_SRC_RESOURCE | GXPZX_PART_ALL) ||
        !m_specialPackage->Open()) {
        return;
    }
    for (int direction = 0; direction < kDrawnDirections; ++direction) {
        // The clips lie in blocks of one kind each: with five directions, kind 2 and direction 3
        // give 13.
        const auto index = static_cast<uint16_t>(kind * kDrawnDirections + direction);
        Ref<CGxPZxAni>& clip = m_specialClips[direction];
        clip = Ref<CGxPZxAni>::Adopt(m_specialPackage->LoadAni(index));
        if (clip && clip->CreateAniClip()) {
            clip->Play(true);
        }
    }
    m_specialPackage->Close();
}

void CScBall::EndSpecialBall() {
    m_specialClips = {};
    m_specialPackage.Reset();
    specialKind = SPECIAL_BALL_NONE;
    specialTimer = 0;
}

CGxPZxAni* CScBall::specialAnimation(int direction) const {
    const bool exists = direction >= 0 && direction < kDrawnDirections;
    return exists ? m_specialClips[direction].Get() : nullptr;
}
