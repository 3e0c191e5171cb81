// The keeper: where he stands, when he comes out, and how he goes for a shot.

#include <algorithm>
#include <utility>

#include "hollin/match/ai/decisions.h"
#include "hollin/match/chance.h"

namespace {

/// A shot that ends within these is worth going for.
constexpr int kDangerY = pixels(68);
constexpr int kDangerZ = pixels(77);
// He commits himself to a dive or a punch only when this few steps are left before the intercept.
constexpr int kLatestReaction = 6;

/// How far he stands from the middle of his goal, by the ball's zone.
constexpr int kGuardRadius[] = {1920, 1920, 1920, 1920, 1760, 1280, 1440, 960};

/// 0 for a ball that needs no jump.
int jumpLevel(int height) {
    return height > pixels(60) ? 4 : height > pixels(40) ? 3 : 0;
}

// Level 0 sets no jump, so the speed has no effect on a low ball.
void leap(const Actor& keeper, int level, int speed) {
    if (level > 0) {
        keeper.match.SetJump(keeper.team, keeper.slot, level * 120, level * 40, speed);
    }
}

/// Slower than his best when he would otherwise fly past the ball.
void dive(const Actor& keeper, int stepsNeeded) {
    const Shot& shot = keeper.match.m_shot;
    const int base = keeper.me.baseSpeed;
    // The test for a countdown above 0 also guards the division. With 4 steps needed, 8 left and a
    // base of 100, the speed is 4 * 100 * 8 / 8 / 10 = 40.
    const bool early = stepsNeeded < shot.interceptCountdown && shot.interceptCountdown > 0;
    leap(keeper, jumpLevel(shot.intercept.z),
         early ? stepsNeeded * base * 8 / shot.interceptCountdown / 10 : base);
    keeper.match.AItoKeepDiving(keeper.team, keeper.slot);
}

// Balls at 40 pixels or lower are not punched. Above 100 pixels he uses the smaller jump, level 3,
// while between 60 and 100 he uses level 4.
void punch(const Actor& keeper, int stepsNeeded) {
    const ScP3D point = keeper.match.m_shot.intercept;
    const int level = point.z > pixels(100) ? 3 : jumpLevel(point.z);
    if (level > 0) {
        // The lower limit of 1 avoids a division by zero when he is already at the point.
        const int speed = 2 * GetRange3D(keeper.me.position, point) / std::max(stepsNeeded, 1);
        leap(keeper, level, std::min(speed, keeper.me.baseSpeed));
        keeper.match.AItoKeepPunching(keeper.team, keeper.slot);
    }
}

/// The dive that he chose before a penalty was kicked. False when he chose to stay.
bool carryOutPlannedDive(const Actor& keeper) {
    Shot& shot = keeper.match.m_shot;
    // Clears the plan as it is read, so that it is carried out once.
    const int planned = std::exchange(keeper.me.diveAngle, kNoHeading);
    // An angle of 360 or more means that he stays. The longer countdown holds back his judgement
    // of the shot in canJudgeShot, and the caller goes on to the ordinary rules.
    if (planned >= 360) {
        keeper.ball.deflectionCountdown += 2;
        return false;
    }
    keeper.me.FaceAngle(planned);
    const int toBall = headingTo(keeper.me.position, shot.intercept);
    // A guess within 65 degrees of the true heading is corrected to it. A worse guess stands, and
    // he dives the wrong way.
    if (shot.hasIntercept() && std::abs(AngDis(planned, toBall)) < 65) {
        keeper.me.FaceAngle(toBall);
    }
    keeper.me.SetSpeedStart();
    dive(keeper, 2 * keeper.me.GetMoveFrameFr(shot.intercept));
    shot.diveLock = false;
    return true;
}

bool goalIsThreatened(const Actor& keeper) {
    const Shot& shot = keeper.match.m_shot;
    const ScP3D ball = keeper.ball.position;
    return shot.underWay() && std::abs(shot.target.y) < kDangerY && shot.target.z < kDangerZ &&
           std::abs(ball.x) < kGoalLineX && std::abs(ball.y) < kTouchLineY;
}

// After a deflection he cannot judge the ball until the countdown is down to 2. From there his
// technique decides, and at 0 he always can.
bool canJudgeShot(const Actor& keeper) {
    const int heat = keeper.ball.deflectionCountdown;
    return heat == 0 || (heat <= 2 && outdraws(keeper.me.effective.technique, 700));
}

void getBehindShot(const Actor& keeper, int stepsNeeded) {
    const ScP3D point = keeper.match.m_shot.intercept;
    if (stepsNeeded >= 3) {
        keeper.request(MOTION_SPRINT);
    } else if (keeper.ball.deflectionCountdown <= 2) {
        keeper.request(MOTION_STAND, MODE_STEADY);
        // The last 30 pixels are covered at once so that he stands exactly in the ball's path. His
        // height is kept.
        if (GetRange3D(keeper.me.position, point) <= pixels(30)) {
            keeper.me.position = {point.x, point.y, keeper.me.position.z};
        }
    }
}

void save(const Actor& keeper) {
    const Shot& shot = keeper.match.m_shot;
    keeper.me.FaceTarget(shot.intercept);
    const int needed = 2 * keeper.me.GetMoveFrameFr(shot.intercept);
    const int left = shot.interceptCountdown;
    // Drawn once per step and stored, because the answer can be random.
    const bool judged = canJudgeShot(keeper);
    getBehindShot(keeper, needed);
    if (!judged) {
        if (left > 1) {
            keeper.request(MOTION_STAND, MODE_STEADY);
        }
    } else if (left <= kLatestReaction) {
        // A dive is for a ball that he would just miss on foot. With 5 steps left he dives when he
        // needs 7 to 24; below that he can run there, and above it the ball is out of reach. A
        // dive refused by the lock can still become a punch if he needs 6 or fewer.
        if (needed > left + 1 && needed <= left + 19 && !shot.diveLock) {
            dive(keeper, needed);
        } else if (needed <= 6 && !keeper.me.isAirborne()) {
            punch(keeper, needed);
        }
    }
}

bool isGoalCovered(const Actor& keeper) {
    const ScP3D ball = keeper.ball.position;
    const int sign = DirF[keeper.side()];
    // `sign` swaps the two points with the side, so that the angles are handed to IsClockWise in
    // the same turning order for both teams.
    const int firstPost = GetAngleRange3D(ball, keeper.forward(-950, sign * -140));
    const int secondPost = GetAngleRange3D(ball, keeper.forward(-950, sign * 140));
    // The last slot is a forward's, and is not counted on.
    for (int slot = kKeeperSlot + 1; slot < kPlayersOnPitch - 1; ++slot) {
        const CScPlayer& mate = keeper.mates().player(slot);
        // Only the direction from the ball counts. A team-mate's distance is not looked at.
        if (!mate.sentOff && CScGameState::IsClockWise(
                                 firstPost, GetAngleRange3D(ball, mate.position), secondPost)) {
            return true;
        }
    }
    return false;
}

// Goes by where the shot is heading, not by where the keeper stands.
bool mayUseHands(const Actor& keeper) {
    return keeper.zoneOf(keeper.match.m_shot.target) == AREA_OWN_BOX;
}

}  // namespace

// True means that his step is settled, false that the caller must still move him. The order is the
// priority: a planned dive, the ball in his hands, a shot, the user's keys, then his position.
bool decideAsKeeper(const Actor& keeper) {
    CScGameState& match = keeper.match;
    if (keeper.me.diveAngle >= 0 && carryOutPlannedDive(keeper)) {
        return true;
    }
    const bool holding = match.m_possession.keeperHolds && keeper.hasBall();
    if (holding && keeper.isSteered()) {
        return false;
    }
    if (holding && !keeper.isUser()) {
        keeper.runAlong(attackHeading(keeper.side()));
        return true;
    }
    const bool threatened = goalIsThreatened(keeper);
    // Comes before the test for steering, so he goes for a shot by himself even while the user
    // steers him.
    if (threatened && match.m_shot.hasIntercept()) {
        save(keeper);
        return true;
    }
    if (keeper.isSteered()) {
        return false;
    }
    // The shot has no point where he can meet it, so he goes straight for the ball.
    if (threatened) {
        keeper.runTo(keeper.ball.position);
        return true;
    }
    // When he is first to a ball in play, or at a free kick, he is left to the caller's rules.
    if ((!match.m_restart.waiting && keeper.isFirstToBall()) ||
        match.m_restart.mode == SET_PIECE_FREE_KICK) {
        return false;
    }
    match.AItoKeep(keeper.team, keeper.slot, keeper.zoneOf(keeper.ball.position));
    return true;
}

void CScGameState::AItoKeep(int team, int slot, ePosAreaType zone) {
    const Actor keeper(*this, team, slot);
    // Comes out when the ball is in his box and no team-mate stands between it and the goal,
    // aiming at where it will be in 10 steps. At a penalty he must stay.
    if (!keeper.teamHasBall() && zone == AREA_OWN_BOX && !isGoalCovered(keeper) &&
        m_restart.mode != SET_PIECE_PENALTY) {
        keeper.request(MOTION_SPRINT);
        keeper.me.TraceTarget(ball().GetMoveFramePos(10), MODE_FREE, 0);
        return;
    }
    // He stands further out while his team has the ball: 960 becomes 960 * 12 / 10 + 160 = 1312.
    const int radius =
        keeper.teamHasBall() ? kGuardRadius[zone] * 12 / 10 + 160 : kGuardRadius[zone];
    const ScP3D goal = ownGoal(keeper.side());
    // Puts him on the line from the middle of the goal to the ball, which narrows the angle.
    keeper.me.TraceTarget(goal + GetMovePos(GetAngleRange3D(goal, ball().position), radius),
                          MODE_STEADY, 3);
}

// Outside the reach of his hands he has to use his head instead.
void CScGameState::AItoKeepDiving(int team, int slot) {
    const Actor keeper(*this, team, slot);
    keeper.request(mayUseHands(keeper) ? MOTION_KEEPER_DIVE : MOTION_DIVING_HEADER);
}

void CScGameState::AItoKeepPunching(int team, int slot) {
    const Actor keeper(*this, team, slot);
    keeper.request(mayUseHands(keeper) ? MOTION_KEEPER_JUMP : MOTION_KEEPER_LEAP);
}
