// From the motion that is asked for to the one that is played.

#include <cstdlib>

#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/players/actor.h"

namespace {

// A request for a motion passes through three stages here. `grant` may refuse it or exchange it
// for a variant, `begin` carries out what goes with its start, and `CScPlayer::SetMotion` queues
// it. The trace methods turn a footballer towards a point or heading first and then send a run or
// sprint through the same stages.
constexpr int kLeastSprintGauge = 320;
/// The user's team-mates save their breath for when he takes them over.
constexpr int kTeamMateSprintGauge = 1600;
constexpr int kLongPassCharge = 5;
constexpr int kTurningPassAngle = 75;
constexpr int kTurningKickAngle = 60;

eMotionType grantSprint(const Actor& actor) {
    if (actor.me.sprintGauge < kLeastSprintGauge) {
        if (actor.isStar()) {
            actor.showHint(HINT_TIRED, 8);
        }
        return MOTION_NONE;
    }
    // With a gauge of 1000 a team-mate only runs, while the user's own man or an opponent sprints.
    // Below 320 the request is refused for each of them.
    const bool savesBreath =
        actor.team == kUserTeam && !actor.isUser() && actor.me.sprintGauge < kTeamMateSprintGauge;
    return savesBreath ? MOTION_RUN : MOTION_SPRINT;
}

/// A ball that already flies towards the goal cannot be headed at it.
bool canHeadAtGoal(const Actor& actor) {
    // A ball flying 150 degrees away from the retreat heading is refused, one at 120 is still
    // accepted.
    return std::abs(AngDis(retreatHeading(actor.side()), actor.ball.heading)) <= 120;
}

eMotionType choosePass(const Actor& actor) {
    UserControl& user = actor.match.m_user;
    actor.me.SetSpeedStart();
    int turn = 0;
    // Without a target the turn stays 0, so he passes the way he faces.
    if (user.passTarget >= 0) {
        user.aim = headingTo(actor.me.position, actor.mates().player(user.passTarget).position);
        turn = AngDis(actor.me.facing, user.aim);
    }
    const bool turning = std::abs(turn) > kTurningPassAngle;
    const bool charged = user.charge >= kLongPassCharge;
    // The aim has served for the turn by now and is cleared, except at a waiting restart or for a
    // charged turning pass. At 90 degrees, a charge of 5 keeps it and a charge of 4 drops it.
    if (!actor.match.m_restart.waiting && !(turning && charged)) {
        user.aim = kNoHeading;
    }
    if (turning) {
        return turn > 0 ? MOTION_TURN_PASS_RIGHT : MOTION_TURN_PASS_LEFT;
    }
    return charged ? MOTION_LONG_PASS : MOTION_PASS;
}

eMotionType chooseKick(const Actor& actor) {
    actor.me.SetSpeedStart();
    const int turn = AngDis(actor.me.facing, attackHeading(actor.side()));
    // Up to 60 degrees off the attacking direction he kicks without turning.
    if (std::abs(turn) <= kTurningKickAngle) {
        return MOTION_KICK;
    }
    return turn > 0 ? MOTION_TURN_KICK_RIGHT : MOTION_TURN_KICK_LEFT;
}

/// `MOTION_NONE` refuses the request.
eMotionType grant(const Actor& actor, eMotionType motion, int mode) {
    switch (motion) {
        case MOTION_SPRINT:
            return grantSprint(actor);
        case MOTION_DIVING_HEADER:
            return canHeadAtGoal(actor) ? motion : MOTION_NONE;
        case MOTION_HEADER:
            // A header asked for in another mode, such as a pass, skips the test of the ball's
            // direction. A diving header does not.
            return mode != MODE_FREE || canHeadAtGoal(actor) ? motion : MOTION_NONE;
        case MOTION_PASS:
            return choosePass(actor);
        case MOTION_KICK:
            return chooseKick(actor);
        default:
            return motion;
    }
}

void begin(const Actor& actor, eMotionType motion, int mode) {
    if (motion == MOTION_HEADER && mode == MODE_AS_PASS) {
        actor.me.FaceTarget(actor.ball.position);
    } else if (motion == MOTION_FLICK_UP || isWindUp(motion)) {
        actor.match.SetPlayerCatch(actor.team, actor.slot);
    } else if (motion == MOTION_KNOCK_ON) {
        actor.kick(actor.me.facing, pixels(4));
        actor.logTouch(false);
        actor.ball.touchLock = 8;
    } else if (motion == MOTION_SLIDE) {
        // The index is negative for a mirrored drawing. The remainder drops the motion, so it does
        // not matter that the slide itself is not playing yet: -7 gives direction 2.
        const int direction = std::abs(actor.me.GetAniIdx()) % kDrawnDirections;
        actor.match.rewindEffect(EFFECT_FIRST_SLIDE + direction);
        CGsSound::instance().Play(SOUND_TACKLE);
    }
}

}  // namespace

void CScGameState::SetMotion(int team, int slot, eMotionType motion, int mode, int parameter) {
    const Actor actor(*this, team, slot);
    const eMotionType granted = grant(actor, motion, mode);
    if (granted == MOTION_NONE) {
        return;
    }
    begin(actor, granted, mode);
    // A refused request has returned by now and leaves the latch as it was.
    if (actor.isUser() && granted != MOTION_SPRINT) {
        m_user.sprintLatch = SPRINT_UNLATCHED;
    }
    actor.me.SetMotion(granted, mode, parameter);
}

void CScGameState::TraceTargetAng(int team, int slot, int angle, int mode, int parameter) {
    CScPlayer& runner = player(team, slot);
    runner.FaceAngle(angle);
    // Read after the turn, because a sharp one has already brought a sprinter down to a run.
    if (runner.motion == MOTION_SPRINT) {
        SetMotion(team, slot, MOTION_SPRINT, MODE_KEEP_SPRINTING, parameter);
    } else {
        SetMotion(team, slot, MOTION_RUN, mode, parameter);
    }
    runner.SetSpeedStart();
}

void CScGameState::TraceTarget(int team, int slot, ScP3D point, int mode, int parameter) {
    CScPlayer& runner = player(team, slot);
    // Arriving is not enough to make him stand. While the ball is low enough to be reached he
    // keeps running.
    if (runner.isAt(point) && ball().heightInPixels() > BallForecast::kReachableHeight) {
        runner.FaceTarget(point);
        SetMotion(team, slot, MOTION_STAND, MODE_FREE, 0);
    } else {
        TraceTargetAng(team, slot, headingTo(runner.position, point), mode, parameter);
    }
}

void CScGameState::SetJump(int team, int slot, int verticalSpeed, int gravity, int speed) {
    // A gravity other than 0 puts him in the air, and `CScPlayer::advance` then carries the jump
    // on until he lands.
    player(team, slot).jump = {verticalSpeed, gravity, speed};
}
