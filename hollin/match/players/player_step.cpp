// One step of a footballer's body: he moves, tires or recovers, and may meet the ball.

#include <algorithm>
#include <cstdlib>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/ball/ball.h"
#include "hollin/match/banded.h"
#include "hollin/match/chance.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/match/players/player.h"

namespace {

// Carries a footballer through one step: Update reads the animation's entry for the current tick,
// moves him, charges or restores his strength, and then looks for the ball from where he has ended
// up. Tired legs slow each movement through the stamina percentage. Whether he plays a ball within
// reach depends on its height and pace, his technique and luck.
constexpr int kContactRadius = pixels(11);
constexpr int kSprintDrain = 22;
constexpr int kCertain = 1000;

/// By stamina.
constexpr Band kSpeedPercent[] = {{16000, 60}, {24000, 73}, {32000, 80},
                                  {40000, 88}, {48000, 92}, {64000, 97}};
constexpr Band kGaugeRefill[] = {{16000, 1600}, {32000, 2240}, {64000, 2720}, {96000, 3040}};
/// By the ball's pace.
constexpr Band kReachBonus[] = {{128, 300}, {256, 150}, {384, 50}, {512, -50}, {640, -150}};
constexpr int kFastestBallBonus = -300;

// What a sprinting step takes from the stamina: `most`, less the base stamina over the divisor.
// With 600 and 40, a base stamina of 800 pays 580.
struct SprintCost {
    int most;
    int abilityDivisor;
};

/// By line.
constexpr SprintCost kSprintCosts[] = {{600, 40}, {550, 45}, {500, 50}, {430, 55}};
constexpr SprintCost kCreatedPlayerSprintCost = {400, 40};

bool isMyLeagueStar(const CScPlayer& player) {
    return player.aceKind == ACE_CREATED && CSStatic::SGameDataSet.gameType == GAME_MY_LEAGUE;
}

/// In thousandths; 0 for a ball out of his reach.
int chanceAtHeight(const CScPlayerImg& images, const CScPlayer& player, const CScBall& ball) {
    // His own height is in pitch units here, so in a jump every ball counts as a middle one.
    const int above = ball.heightInPixels() - player.position.z;
    if (above >= BallForecast::kReachableHeight) {
        return 0;
    }
    const eMotionColumn column = above >= 0 && above <= 12 ? MOTION_COLUMN_REACH_LOW
                                 : above <= 26             ? MOTION_COLUMN_REACH_MIDDLE
                                                           : MOTION_COLUMN_REACH_HIGH;
    // From per cent to thousandths. An entry of 100 therefore becomes `kCertain`.
    return images.control(column, player.motion) * 10;
}

int paceFeltIn(eMotionType motion, const CScBall& ball) {
    if (motion == MOTION_KEEPER_DIVE) {
        // The same ball feels faster to a diving keeper. A speed of 200 with a vertical speed of
        // 100 counts as 550 here and as 400 in the last case.
        return std::abs(ball.verticalSpeed / 2) + ball.speed * 5 / 2;
    }
    if (isPlainMovement(motion)) {
        return ball.pace();
    }
    return std::abs(ball.verticalSpeed * 8 / 10) + ball.speed * 16 / 10;
}

}  // namespace

int CScPlayer::GetHPMov100() const {
    return banded(stamina, kSpeedPercent, 100);
}

int CScPlayer::Update(CScPlayerImg* images, CScBall* ball, bool canTouch, bool keepOnPitch,
                      bool hasBall) {
    const int tick = images->elapsedTicks(place.clipSlot, std::abs(GetAniIdx()));
    // An animation longer than the tick columns stays on the last one.
    const int tickEntry = images->control(
        static_cast<eMotionColumn>(std::min<int>(tick, MOTION_COLUMN_LAST_TICK)), motion);

    advance(*images, *ball, tickEntry);
    spendOrRecover(hasBall);
    // Done before the ball is looked for, so the contact point starts from the corrected position.
    if (keepOnPitch) {
        position.x = std::clamp(position.x, -kGoalLineX, kGoalLineX);
        position.y = std::clamp(position.y, -kTouchLineY, kTouchLineY);
    }
    const int contact = canTouch ? meetBall(*images, *ball, tickEntry) : CONTACT_NONE;

    if (motion == MOTION_TIRED && busyCounter <= 0) {
        // Queued directly, without SetMotion, so a lock cannot hold it off. `Next` brings it into
        // play.
        pendingMotion = MOTION_STAND;
    }
    slideCooldown = std::max(slideCooldown - 1, 0);
    return contact;
}

void CScPlayer::advance(const CScPlayerImg& images, const CScBall& ball, int tickEntry) {
    int direction = facing;
    // An entry of 4 is his full speed and 6 is half as much again. In the air this gives way to
    // the speed of the jump.
    int length = (tickEntry & kTickSpeedMask) * currentSpeed >> 2;
    if (isAirborne()) {
        length = jump.speed;
        position.z += jump.verticalSpeed;
        // Only a height below 0 ends the jump. With a speed of 10 and a gravity of 4 he rises to
        // 18, is at exactly 0 after six steps and lands in the seventh.
        if (position.z < 0) {
            position.z = 0;
            jump.verticalSpeed = 0;
            jump.gravity = 0;
        } else {
            jump.verticalSpeed -= jump.gravity;
        }
    } else if (images.control(MOTION_COLUMN_CHASES_BALL, motion) == 1) {
        // Leads the ball by three steps. His facing does not change.
        direction = GetAngleRange3D(position, ball.GetMoveFramePos(3));
    }
    position += GetMovePos(direction, length * GetHPMov100() / 100);
}

void CScPlayer::spendOrRecover(bool hasBall) {
    // A factor of at least 1 keeps the divisions below from failing.
    const int lengthFactor = std::max(CSStatic::SGameDataSet.lengthFactor, 1);
    if (motion == MOTION_SPRINT) {
        const bool star = isMyLeagueStar(*this);
        const SprintCost cost = star ? kCreatedPlayerSprintCost : kSprintCosts[place.line];
        stamina -= (cost.most - base.stamina / cost.abilityDivisor) / lengthFactor;
        // The created star pays from the gauge only while he has the ball, but his stamina falls
        // either way.
        if (hasBall || !star) {
            sprintGauge -= kSprintDrain;
        }
    } else {
        const int refill = banded(stamina, kGaugeRefill, kFullSprintGauge);
        if (happens(100)) {
            stamina += Random(base.stamina / 10 + 30) / lengthFactor;
        }
        // Refills more slowly the fuller it is. With a refill of 3200 an empty gauge gains 32, one
        // at 1600 gains 10 and one near the top gains 8.
        sprintGauge += refill / (std::abs(sprintGauge) / 800 + 1) / 100;
    }
    sprintGauge = std::min(sprintGauge, kFullSprintGauge);
}

int CScPlayer::meetBall(const CScPlayerImg& images, CScBall& ball, int tickEntry) {
    const ScP3D contactPoint = position + images.reachOf(motion, facing);
    if (GetRange3D(contactPoint, ball.position) >= kContactRadius) {
        return CONTACT_NONE;
    }
    int chance = chanceAtHeight(images, *this, ball);
    if (chance <= 0) {
        return CONTACT_NONE;
    }
    // A certain chance is left alone, so neither pace nor technique can spoil it. Otherwise 700
    // with a bonus of 150 is 850, and a technique of 400 leaves it there.
    if (chance < kCertain) {
        chance += banded(paceFeltIn(motion, ball), kReachBonus, kFastestBallBonus);
        chance = chance * skillFactor(base.technique) / kSkillScale;
    }
    // While the countdown runs, even a lucky roll only deflects. This comes before the tick test,
    // so a failed roll is a deflection on any tick.
    if (!happens(chance) || ball.deflectionCountdown != 0) {
        return CONTACT_DEFLECTED;
    }
    if ((tickEntry & kTickPlaysBall) == 0) {
        return CONTACT_TOO_EARLY;
    }
    // A motion without a contact distance leaves the ball where it is.
    if (images.control(MOTION_COLUMN_CONTACT_DISTANCE, motion) > 0) {
        ball.position = contactPoint + ScP3D(0, 0, ball.position.z);
    }
    return motion;
}
