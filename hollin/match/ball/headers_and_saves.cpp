// Playing the ball with the head, in a slide, or in a keeper's dive.

#include <cstdlib>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/banded.h"
#include "hollin/match/chance.h"
#include "hollin/match/players/actor.h"

namespace {

constexpr int kTouchLockSteps = 6;
// A dive holds a ball of speed 255 and parries one of 256.
constexpr int kFastestCatch = 255;

/// Seventieths of the ball's speed that a header keeps, by the angle through which it turns it.
constexpr Band kHeaderGrip[] = {{91, 65}, {121, 75}, {151, 65}};
// For turns beyond the last band, where the ball is sent back almost the way it came.
constexpr int kGripHeadOn = 55;

// The random error can carry the sum outside the circle, so it is wrapped before he faces it.
int aimHeader(const Actor& header, int spread) {
    const int heading =
        Mod(GetAngleRange3D(header.me.position, header.goal()) + randomWithin(spread), 360);
    header.me.FaceAngle(heading);
    return heading;
}

// Call it after the kick: the touch lock set here would be cleared by a new flight.
void finishHeader(const Actor& header, int heightInPixels) {
    header.logTouch(false);
    header.stickBall(heightInPixels);
    header.match.RecShoot(header.team, header.slot);
    header.ball.touchLock = kTouchLockSteps;
    header.match.SetBallEff(EFFECT_HEADER, 2);
}

/// The product of two draws below 3: mostly 0, now and then 4.
int rareBoost() {
    const int first = Random(3);
    return first * Random(3);
}

// The ball is moved onto the keeper before it is stopped, so it rests with him. The waiting motion
// is dropped, or it would play a ball he already holds.
void holdInDive(const Actor& keeper, eMotionType caught) {
    keeper.me.motion = caught;
    keeper.ball.position = keeper.me.position;
    keeper.kick(0, 0);
    keeper.logTouch(true);
    keeper.match.m_possession.keeperHolds = true;
    keeper.me.pendingMotion = MOTION_NONE;
    CGsSound::instance().Play(SOUND_CATCH);
}

void parryInDive(const Actor& keeper) {
    const int lift = pixels(Random(7) + 3);
    const int away = GetAngleRange3D(keeper.me.position, keeper.ball.position);
    // Starts from the line from keeper to ball and turns by up to 49 degrees, to the side given by
    // the sign of the angle to his attacking direction.
    const int heading = away + Sgn(AngDis(away, attackHeading(keeper.side()))) * Random(50);
    // Between 40 and 99 percent of the speed goes into the power.
    const int kept = keeper.ball.speed * (Random(60) + 40) / 100;
    const int boost = rareBoost();
    keeper.kick(heading, kept + pixels(2 * boost * Random(2)), lift);
    keeper.logTouch(false);
    keeper.stickBall(35);
    keeper.ball.touchLock = 4;
    CGsSound::instance().Play(SOUND_PARRY);
}

}  // namespace

void CScGameState::SetPlayerHeading(int team, int slot) {
    const Actor header(*this, team, slot);
    int lift = pixels(Random(2) + 2);
    const int heading = aimHeader(header, 22);
    // Must be read before the kick replaces the ball's heading. At speed 140, a turn of 100
    // degrees gives 75 * 140 / 70 = 150, and one of 170 gives 110, before the fixed 6 pixels.
    const int grip = banded(std::abs(AngDis(heading, ball().heading)), kHeaderGrip, kGripHeadOn);
    int speed = grip * ball().speed / 70 + pixels(6);
    const bool mistimed = outdraws(ball().speed + 32, 160);
    if (mistimed) {
        speed = speed * 9 / 10;
        // The sign has its own statement, which fixes the order of the two draws; within one
        // product C++ leaves it open. A negative sign sends the header down.
        const int sign = randomSign();
        lift = sign * pixels(Random(5) + 2);
    }
    // Doubled because the ball takes half the power as its speed.
    header.kick(heading, 2 * speed, lift);
    finishHeader(header, 35);
}

void CScGameState::SetPlayerDHeading(int team, int slot) {
    const Actor header(*this, team, slot);
    const int heading = aimHeader(header, 25);
    // Unlike a standing header, this ignores how far the ball is turned: 1.6 times its speed plus
    // 10 to 13 pixels.
    const int power = pixels(Random(4) + 10) + ball().speed * 16 / 10;
    const int lift = pixels(2 * rareBoost());
    // The heading doubles as the spin, so these headers curl more towards one goal than the other.
    header.kick(heading, power, randomSign() * lift, heading);
    finishHeader(header, 30);
}

// The ball's own speed and heading play no part: it flies within about 20 degrees of where the
// tackler faces, with a power of 10 to 16 pixels and a random curl to either side.
void CScGameState::SetPlayerSliding(int team, int slot) {
    const Actor tackler(*this, team, slot);
    const int heading = Mod(tackler.me.facing + randomWithin(20), 360);
    const int power = pixels(Random(7) + 10);
    const int lift = pixels(Random(3) + 3);
    tackler.kick(heading, power, lift, randomSigned(300));
    tackler.logTouch(false);
    tackler.me.slideMarker = 0;
    ball().touchLock = kTouchLockSteps;
}

// The motion passed in is used only when the ball is held; a parry leaves the keeper in his
// present one.
void CScGameState::SetPlayerDiving(int team, int slot, eMotionType caught) {
    const Actor keeper(*this, team, slot);
    if (ball().speed <= kFastestCatch) {
        holdInDive(keeper, caught);
    } else {
        parryInDive(keeper);
    }
}
