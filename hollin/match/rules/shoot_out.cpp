// The penalty shoot-out. Every kick is taken at the goal at positive x.

#include <algorithm>

#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"

namespace {

// Five for each team.
constexpr int kRegularKicks = 10;
constexpr int kKickingSide = 1;

// Frames of the stage, which start again at each kick and at each verdict.
constexpr int kFirstFrame = 2;
// Both limits are compared with the stage's frame, which every new kick and every verdict sets
// back to `kFirstFrame`.
constexpr int kReactionFrames = 30;
constexpr int kPatienceFrames = 180;
/// A ball that has been under way for longer is a miss.
constexpr int kFlightFrames = 10;
constexpr int kReactionBusy = 50;

void lineUpSpectators(CScGameState& match) {
    for (int team = 0; team < kTeamCount; ++team) {
        for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
            CScPlayer& player = match.player(team, slot);
            // The teams stand on opposite sides of the middle, from 100 pixels out for slot 0 to
            // 250 for slot 10. The kicker and the keeper are lined up as well, and are moved to
            // their places later.
            player.position = {pixels(300) + Random(96), DirF[team] * pixels(100 + 15 * slot), 0};
            player.facing = attackHeading(kKickingSide);
            bringToRest(player, MODE_FREE, 200);
        }
    }
}

/// From the forwards back to the keeper, and round again.
int takeNextKicker(CScGameState& match, int team) {
    int& next = match.m_shootOut.nextKicker[team];
    int kicker = next;
    // Stops at the keeper even if he has been sent off, so the search ends in every case.
    while (match.player(team, kicker).sentOff && kicker != kKeeperSlot) {
        --kicker;
    }
    // After slot 10 comes 9, and after slot 0 comes 10 again.
    next = Mod(kicker - 1, kPlayersOnPitch);
    return kicker;
}

void cheer(const Actor& winner) {
    winner.force(static_cast<eMotionType>(MOTION_CHEER_A + Random(3)), MODE_FREE, kReactionBusy);
    winner.me.facing = retreatHeading(kKickingSide);
    winner.me.SetSpeedStart();
    winner.match.m_celebration = {winner.team, CELEBRATION_RUN, {}};
}

// `kick` counts from 0, the user's team takes the even ones, and the latest verdict must be in the
// score. After kick 7 each team has one left, so a lead of 2 decides. After kick 6 the opponents
// have two left, so the user needs a lead of 3.
bool isShootOutOver(const CScGameState& match) {
    const int kick = match.m_shootOut.kick;
    const int lead = match.userLead();
    const bool roundComplete = kick % 2 == 1;
    if (kick >= kRegularKicks) {
        // From the eleventh kick on, both teams must have had their turn before a lead counts.
        return roundComplete && lead != 0;
    }
    const int userKicksLeft = kRegularKicks / 2 - 1 - kick / 2;
    return lead > userKicksLeft + (roundComplete ? 0 : 1) || -lead > userKicksLeft;
}

bool isBallUnderWay(const CScGameState& match) {
    // The mode passes from penalty to none when the ball is struck, and to decided with the
    // verdict.
    return match.m_restart.mode == SET_PIECE_NONE;
}

void followKick(CScGameState& match) {
    CScBall& ball = match.ball();
    // The condition is tested again before the second half step, because a verdict in the first
    // must not be followed by another.
    for (int half = 0; half < 2 && isBallUnderWay(match); ++half) {
        moveBallHalfStep(match);
        const bool overGoalLine = ball.position.x > kGoalLineX;
        if (overGoalLine || std::abs(ball.position.y) > kTouchLineY) {
            // A ball that crosses the touch line is a miss, and the net is not consulted.
            match.SetPSOResult(overGoalLine && takeBallIntoNet(ball));
        }
    }
}

void runStep(CScGameState& match) {
    assessBall(match);
    followKick(match);
    // Read after `followKick`, so a verdict given in this very step already takes the celebrating
    // branch.
    if (match.m_restart.mode == SET_PIECE_DECIDED) {
        match.ball().Update(false);
        if (match.m_shootOut.scored) {
            match.ball().CheckGoalArea();
        } else {
            match.ball().CheckGoalArea2();
        }
        match.UpdatePlayerCele();
    } else {
        match.ProcPlayer(false);
        match.UpdatePlayer(false);
    }
    match.CollisionPlayer();
    animate(match);
    // A verdict restarts the count and the next kick follows after 30 frames, so 180 is reached
    // when a taker waits too long.
    if (match.m_stage.frame > kPatienceFrames) {
        forceUserKick(match);
    }
}

}  // namespace

void enterShootOut(CScGameState& match) {
    // Both teams begin with their last slot.
    match.m_shootOut.nextKicker.fill(kPlayersOnPitch - 1);
    match.SetPSO();
}

void CScGameState::SetPSO() {
    lineUpSpectators(*this);
    m_offside.watchedTeam = kNobody;
    m_stage.frame = kFirstFrame;
    m_shootOut.waitFrames = 0;
    // Every kick counts as a period of its own, which is why `RecGoal` stops indexing by period
    // here.
    ++m_clock.period;
    const int kick = ++m_shootOut.kick;
    // From the eleventh kick on, each new round pushes the oldest one out of the results. Copying
    // forwards is sound here, since the target begins before the source.
    if (kick >= kRegularKicks && kick % 2 == 0) {
        auto& results = m_shootOut.results;
        std::copy(results.begin() + 2, results.end(), results.begin());
    }

    m_possession = {};
    // Clears the decided mode of the previous kick, so it must come before the fields are filled
    // in.
    m_restart = {};
    m_restart.team = kick % 2;
    m_restart.player = takeNextKicker(*this, m_restart.team);
    m_restart.spot = penaltySpot(kKickingSide);
    m_restart.waiting = true;
    if (!isMyLeague()) {
        m_user.player = m_restart.team == kUserTeam ? m_restart.player : kKeeperSlot;
    }
    // Both teams take their kicks as the same side, so the sides are swapped at each kick. This
    // has to precede `SettingPenaltykick`, which places the keeper by them.
    team(m_restart.team).side = kKickingSide;
    team(otherTeam(m_restart.team)).side = kKickingSide ^ 1;

    CScPlayer& kicker = player(m_restart.team, m_restart.player);
    kicker.position = ball().position = m_restart.spot;
    ball().touchLock = 0;
    Force(m_restart.team, m_restart.player, 0, 0, 0, 0);
    // Called directly: `SettingInit` would let everybody run about before the kick.
    SettingPenaltykick(&kicker);
}

void CScGameState::SetPSOResult(bool scored) {
    const Actor kicker(*this, m_restart.team, m_restart.player);
    const Actor keeper(*this, otherTeam(kicker.team), kKeeperSlot);
    m_stage.frame = kFirstFrame;
    m_restart.mode = SET_PIECE_DECIDED;
    if (scored) {
        // Raised here and not through `RecGoal`, so a kick earns no footballer a goal or an
        // assist. It must precede `isShootOutOver`, which reads the lead.
        ++m_records[kicker.team].goals;
        cheer(kicker);
        keeper.force(MOTION_TIRED, MODE_STEADY, kReactionBusy);
    } else {
        SetReleaseCatch(keeper.team, keeper.slot);
        cheer(keeper);
        kicker.me.facing = attackHeading(kKickingSide);
        kicker.force(MOTION_TIRED, MODE_FREE, kReactionBusy);
    }
    m_shootOut.results[m_shootOut.kick - m_shootOut.windowStart()] = scored;
    m_shootOut.scored = scored;
    if (isShootOutOver(*this)) {
        ChangeStage(STAGE_PERIOD_END);
    }
}

void runShootOutFrame(CScGameState& match, int steps) {
    // Counted once per call, whatever the number of steps, so the eleventh call with the ball
    // under way makes it a miss.
    match.m_shootOut.waitFrames += isBallUnderWay(match) ? 1 : 0;
    for (int step = 0; step < steps; ++step) {
        runStep(match);
    }
    if (match.m_restart.mode == SET_PIECE_PENALTY) {
        pointCameraAtPenalty(match);
    } else {
        pointCameraAt(match, match.ball().position, false);
    }
    // Comes after the steps, so a goal in the last of them stands. The `else` keeps a new kick
    // from starting in the same call as the miss.
    if (isBallUnderWay(match) && match.m_shootOut.waitFrames > kFlightFrames) {
        match.SetPSOResult(false);
    } else if (match.m_restart.mode == SET_PIECE_DECIDED && match.m_stage.frame > kReactionFrames) {
        match.SetPSO();
    }
}
