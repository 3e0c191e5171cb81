// A frame of open play.

#include <cstdlib>

#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"

namespace {

constexpr int kDriftingShotPower = 480;
/// After this many steps the user's keeper, or his taker of a set piece, plays by himself.
constexpr int kPatienceSteps = 60;
/// A taker who has not met the ball by then has it put at his feet, and some more time.
constexpr int kStalledSteps = 100;
constexpr int kStalledRetrySteps = 70;
constexpr int kStalledBallDistance = pixels(11);

// Plays one frame of the cut-in while the match stands still. One number holds both team and slot:
// with a stride of 100, 107 would mean team 1, slot 7.
void runCutIn(CScGameState& match) {
    CutIn& cutIn = match.m_cutIn;
    CScPlayer& shooter =
        match.player(cutIn.player / CutIn::kTeamStride, cutIn.player % CutIn::kTeamStride);
    // Only the first frame loads the pictures and reserves the sound, and only for a named ace.
    // The release comes when the countdown reaches 0, after which play goes on with the next
    // frame.
    if (cutIn.countdown == CutIn::kFrames && shooter.aceKind >= ACE_FIRST_NAMED) {
        match.m_assets.cutIn.load();
        CGsSound::instance().Reserve(SOUND_FIRST_CUT_IN + cutIn.animation);
    }
    // The shooter moves on one frame in three, at countdowns such as 7, 4 and 1, so he appears in
    // slow motion.
    if (cutIn.countdown % 3 == 1) {
        shooter.DoPlay(&CScGameState::playerImages());
    }
    match.m_assets.cutIn.advance(cutIn.animation);
    if (--cutIn.countdown == 0) {
        match.m_assets.cutIn.release();
    }
}

// The timer falls by 2 a frame, and its starting value tells a shot from a pass. A shot is cut off
// after the length of a pass: with timers of 20 and 8 it goes 18, 16, 14, 12 and then straight to
// 0, so it does not run on through the pass's range. The test is for equality, so the timers must
// differ by an amount that steps of 2 can meet.
void runActionTimer(UserControl& user) {
    if (user.actionTimer > 0) {
        user.actionTimer -= 2;
    }
    if (user.actionTimer == UserControl::kShotTimer - UserControl::kPassTimer) {
        user.actionTimer = 0;
    }
}

// A drifting ball turns into a real shot by its holder along its present heading, and is recorded
// as one. A phantom ball only loses its doubles.
void endSpecialFlight(CScGameState& match) {
    CScBall& ball = match.ball();
    if (ball.specialKind == SPECIAL_BALL_DRIFTING) {
        match.Force(ball.holderTeam, ball.holder, ball.heading, kDriftingShotPower, 0, 0);
        match.RecShoot(ball.holderTeam, ball.holder);
        ball.touchLock = 5;
        match.m_camera.shotShake = Camera::kShakeFrames;
    } else if (ball.specialKind == SPECIAL_BALL_PHANTOM) {
        match.m_phantomBalls = {};
    }
}

// The goal is tested first, because a ball in the net is also past the goal line. The touch line
// comes next, so a ball beyond both lines gives a throw-in. Past the goal line it is a corner if
// the last holder defends that end, else a goal kick.
void judgeBall(CScGameState& match) {
    CScBall& ball = match.ball();
    if (takeBallIntoNet(ball)) {
        match.ChangeStage(STAGE_GOAL);
    } else if (std::abs(ball.position.y) > kTouchLineY) {
        match.ChangeStage(STAGE_THROWIN);
    } else if (std::abs(ball.position.x) > kGoalLineX) {
        const bool offDefender = ball.holderTeam == match.defendersOfEnd(ball.position.x);
        match.ChangeStage(offDefender ? STAGE_CORNERKICK : STAGE_GOALKICK);
    }
}

// Time stands still while a set piece waits and throughout a throw-in. finalWhistle is 0 until
// something starts it, and then counts up along with the clock. Possession is counted in steps,
// for the team that last held the ball.
void runClock(CScGameState& match) {
    if (match.m_restart.waiting || match.m_restart.mode == SET_PIECE_THROW_IN) {
        return;
    }
    ++match.m_clock.ticks;
    if (match.m_clock.finalWhistle > 0) {
        ++match.m_clock.finalWhistle;
    }
    ++match.m_records[match.ball().holderTeam].possession;
}

void trackHolder(CScGameState& match) {
    Possession& possession = match.m_possession;
    const int holder = playerNumber(match.ball().holderTeam, match.ball().holder);
    // A new holder starts at 0: three steps with one man and then one with another give 0, 1, 2,
    // 0.
    possession.sameHolderSteps =
        holder == possession.sameHolder ? possession.sameHolderSteps + 1 : 0;
    possession.sameHolder = holder;
}

// Keeps the user from holding up play, either with the ball in his keeper's hands or at a set
// piece. Both counters fall back to 0 as soon as their condition ends; from step 61 on the kick is
// made for him.
void preventTimeWasting(CScGameState& match) {
    Possession& possession = match.m_possession;
    const bool userKeeperHolds = match.m_user.player == kKeeperSlot && possession.keeperHolds &&
                                 match.ball().heldBy(kUserTeam, kKeeperSlot);
    possession.keeperHoldSteps = userKeeperHolds ? possession.keeperHoldSteps + 1 : 0;

    Restart& restart = match.m_restart;
    restart.waitSteps = restart.waiting ? restart.waitSteps + 1 : 0;
    // At step 101 the ball is put 11 pixels in front of the taker, the way he faces. The count
    // goes back to 70, not 0, so the forced kick still applies and the ball is placed again 31
    // steps later if nothing happens.
    if (restart.waitSteps > kStalledSteps) {
        const CScPlayer& taker = match.player(restart.team, restart.player);
        match.ball().position = taker.position + GetMovePos(taker.facing, kStalledBallDistance);
        restart.waitSteps = kStalledRetrySteps;
    }
    if (possession.keeperHoldSteps > kPatienceSteps || restart.waitSteps > kPatienceSteps) {
        forceUserKick(match);
    }
}

/// False when the frame is over: play has been stopped, or frozen for a substitution.
bool runStep(CScGameState& match) {
    const eGameStateType stage = match.m_stage.type;
    assessBall(match);
    // The ball moves in two halves and is judged after each, so a crossing is noticed sooner and a
    // ball that is out moves no further in this step. The stage is compared with the one at the
    // start, as judgeBall reports only by changing it.
    for (int half = 0; half < 2; ++half) {
        moveBallHalfStep(match);
        judgeBall(match);
        if (match.m_stage.type != stage) {
            return false;
        }
    }
    match.ProcPlayer(false);
    match.UpdatePlayer(false);
    match.CollisionPlayer();
    // Leaving here keeps the clock, the possession count and the animations from running on in the
    // step that froze play.
    if (match.m_freeze > 0) {
        return false;
    }
    runClock(match);
    trackHolder(match);
    animate(match);
    preventTimeWasting(match);
    return match.m_stage.type == STAGE_PLAY;
}

void followPlay(CScGameState& match) {
    if (match.m_restart.mode == SET_PIECE_PENALTY) {
        pointCameraAtPenalty(match);
        return;
    }
    // The camera keeps to the user's own man only in my league, with that option on; while a shot
    // shakes the picture it goes back to the ball.
    const bool onUser = match.isMyLeague() && match.m_camera.followsUser &&
                        match.m_user.player != kNobody && match.m_camera.shotShake == 0;
    ScP3D target =
        onUser ? match.player(kUserTeam, match.m_user.player).position : match.ball().position;
    // The lead varies along the pitch: it is pixels(20) at x = 0, 800 more at one goal line and
    // 800 less at the other. The side of the team on the ball decides which way it is applied.
    const int lookAhead = pixels(20) + toPixels(target.x) * 800 / toPixels(kGoalLineX);
    target.x -= DirF[match.team(match.ball().holderTeam).side] * lookAhead;
    pointCameraAt(match, target, false);
}

}  // namespace

void assessBall(CScGameState& match) {
    match.CheckValue();
    if (match.m_shot.interceptCountdown > 0) {
        match.m_shot.interceptCountdown -= 2;
    }
}

// The special flight is ended before the move, so a shot it sets off already counts in this half
// step.
void moveBallHalfStep(CScGameState& match) {
    CScBall& ball = match.ball();
    if (ball.specialTimer == 1) {
        endSpecialFlight(match);
    }
    bool hitPost = false;
    if (std::abs(ball.position.x) > kGoalLineX) {
        // The ball is held one unit past the line, on whichever side it is. A place on the line
        // itself would no longer pass the tests for being out, which ask for more than kGoalLineX.
        ball.StickMove(Sgn(ball.position.x) * (kGoalLineX + 1));
        hitPost = ball.CheckGoalPost();
        if (hitPost) {
            CGsSound::instance().Play(SOUND_POST);
        }
        match.m_offside.watchedTeam = kNobody;
        match.SetBallEff(EFFECT_REBOUND, 2);
    } else {
        hitPost = ball.Update(false);
    }
    // Off the post the shot's target and interception no longer fit the ball's path, and the
    // offside watch is dropped with them.
    if (hitPost) {
        match.m_shot.target = {};
        match.m_shot.intercept = {};
        match.m_offside.watchedTeam = kNobody;
    }
}

// Not just a test: when the ball is in, its special flight is ended and it is moved once more. A
// ball exactly on the goal line, at post width or at bar height does not count.
bool takeBallIntoNet(CScBall& ball) {
    if (std::abs(ball.position.x) <= kGoalLineX || std::abs(ball.position.y) >= kGoalPostY ||
        ball.position.z >= kCrossbarZ) {
        return false;
    }
    ball.EndSpecialBall();
    ball.Update(false);
    return true;
}

// Imitates the user's input: the shot key as the last one pressed, held for one count, with a
// fresh shot timer.
void forceUserKick(CScGameState& match) {
    match.m_input.keyBefore = kShotKey;
    match.m_input.holdCount = 1;
    match.m_user.actionTimer = UserControl::kShotTimer;
}

// A cut-in takes the whole frame. Otherwise the action timer and the camera run once a frame,
// however many steps are asked for, and the steps end early when play stops. The end of the period
// is checked only if play is still open, so it cannot replace a goal or a restart just given.
void runPlayFrame(CScGameState& match, int steps) {
    if (match.m_cutIn.countdown > 0) {
        runCutIn(match);
        return;
    }
    runActionTimer(match.m_user);
    while (steps > 0 && runStep(match)) {
        --steps;
    }
    followPlay(match);
    if (match.m_stage.type == STAGE_PLAY) {
        checkEndOfPeriod(match);
    }
}
