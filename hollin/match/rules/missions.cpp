// A mission: the situation that it opens with, and whether its aim is reached.

#include <algorithm>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/chance.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/rules/referee.h"

namespace {

// Indexed by period and kept in ascending order, which the binary search in applyMissionStart
// needs.
constexpr std::array<int, PERIOD_SHOOT_OUT + 1> kPeriodStartMinutes = {0, 45, 90, 105, 120};
constexpr int kTakerBusy = 15;
constexpr int kKickOffStartFrame = 25;

/// By `MissionRestart`.
constexpr eGameStateType kRestartStages[] = {STAGE_FREEKICK, STAGE_PENALTYKICK, STAGE_THROWIN,
                                             STAGE_GOALKICK, STAGE_KICKOFF,     STAGE_CORNERKICK};

// The setup gives x along the user's direction of play, so it is turned by usersWay, while y is
// taken as it is. A ballX of 45 becomes 450 or -450. A goal kick ignores the setup's ball: its end
// follows the user's direction and its side is drawn at random.
ScP3D openingSpot(CScGameState& match, const MissionSetup& mission) {
    const int usersWay = DirF[match.leftTeam()];
    switch (mission.restart) {
        case MISSION_PENALTY:
            return penaltySpot(match.team(mission.restartSide).side);
        case MISSION_GOAL_KICK:
            return Sc3DPe(usersWay * -875, randomSign() * 275);
        default:
            return Sc3DPe(mission.ballX * 10 * usersWay, mission.ballY * 10);
    }
}

// The restart and the ball must be in place before CheckValue and setUpSetPiece, which work from
// them. The user is given the taker only when his own team restarts.
void openWithSetPiece(CScGameState& match, const MissionSetup& mission) {
    Restart& restart = match.m_restart;
    restart.team = mission.restartSide;
    restart.player = mission.kicker;
    restart.spot = match.ball().position = openingSpot(match, mission);
    restart.kickOff = KICK_OFF_NONE;
    // The footballers take their places by the offside lines.
    match.CheckValue();
    setUpSetPiece(match, kRestartStages[mission.restart]);
    pointCameraAt(match, match.ball().position, true);
    if (restart.team == kUserTeam) {
        match.m_user.player = restart.player;
    }
    match.player(restart.team, restart.player).busyCounter = kTakerBusy;
}

}  // namespace

void applyMissionStart(CScGameState& match) {
    MatchSetup& setup = CSStatic::SGameDataSet;
    setup.mission.accomplished = false;
    for (int team = 0; team < kTeamCount; ++team) {
        TeamRecord& record = match.m_records[team];
        // The goals given at the start are booked under the first half, whichever period the
        // mission opens in.
        record.goals = record.periodGoals[PERIOD_FIRST_HALF] = setup.mission.goals[team];
    }
    const int minute = setup.mission.startMinute;
    // Finds the first period that starts later and steps back one. Minute 100 stops at 105, so the
    // period is the one from 90 and its clock shows 10 minutes; minute 45 opens the second half at
    // 0. The minute must not be negative, or there would be nothing to step back to.
    const auto start =
        std::upper_bound(kPeriodStartMinutes.begin(), kPeriodStartMinutes.end(), minute) - 1;
    const int period = static_cast<int>(start - kPeriodStartMinutes.begin());
    match.m_clock.period = period;
    match.m_clock.ticks = ticksOfMinutes(minute - *start);
    // isDecided takes the last period from tieBreak, so a mission that opens in extra time or a
    // shoot-out needs a setting that reaches that far. This changes the shared setup itself.
    if (period >= PERIOD_FIRST_EXTRA) {
        setup.tieBreak = period == PERIOD_SHOOT_OUT ? TIE_BREAK_SHOOT_OUT : TIE_BREAK_EXTRA_TIME;
    }
}

void openMission(CScGameState& match) {
    const MissionSetup& mission = CSStatic::SGameDataSet.mission;
    if (mission.restart == MISSION_KICK_OFF) {
        match.InitPeriod(mission.restartSide);
        match.ChangeStage(STAGE_KICKOFF, 0, 0, kKickOffStartFrame);
    } else {
        openWithSetPiece(match, mission);
    }
    // Entered last on both paths, once the ball, the footballers and the restart are ready.
    match.ChangeStage(STAGE_MISSION_START);
}

// Judges the aims that can be reached during play; those about winning give false here and belong
// to CheckEndMission.
bool CScGameState::CheckMission() {
    switch (const MissionAim aim = CSStatic::SGameDataSet.mission.aim) {
        case AIM_SCORE_ONE:
        case AIM_SCORE_TWO:
        case AIM_SCORE_THREE:
            // The scoring aims must be consecutive: AIM_SCORE_TWO leaves 1 on the right, so two
            // goals are needed.
            return m_missionGoals > aim - AIM_SCORE_ONE;
        case AIM_EQUALISE:
            return userLead() == 0;
        case AIM_TAKE_THE_LEAD:
            return userLead() > 0;
        case AIM_KEEPER_SCORES:
            // Looks only at who of the user's team touched the ball last and not at whether it
            // went in.
            return m_touches[kUserTeam].last == kKeeperSlot;
        default:
            return false;
    }
}

bool CScGameState::CheckEndMission() {
    const MissionAim aim = CSStatic::SGameDataSet.mission.aim;
    // The distance from AIM_WIN is the lead that must be exceeded: AIM_WIN itself needs one goal,
    // and the next aim needs two.
    return aim >= AIM_WIN && aim <= AIM_WIN_BY_THREE && userLead() > aim - AIM_WIN;
}
