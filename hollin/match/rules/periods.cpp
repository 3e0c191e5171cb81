// The clock, added time, and the way from one period to the next.

#include <algorithm>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/match/rules/referee.h"

namespace {

// 45 minutes. Less kShorterSeconds it leaves 900, the 15 minutes of a period of extra time.
constexpr int kHalfSeconds = 2700;
/// Each pair of periods is this much shorter than the pair before.
constexpr int kShorterSeconds = 1800;
/// The whistle sounds when its counter gets here, unless the ball has become dangerous again.
constexpr int kWhistleSteps = 11;
// Above kWhistleSteps, so the next check ends the match without counting.
constexpr int kForfeitWhistle = 15;
constexpr int kForfeitGoals = 3;
// The slot that starts each period with the ball.
constexpr int kKickOffSlot = 9;
/// The frame of the kick-off stage at which its fade is over.
constexpr int kKickOffAfterFade = 20;

/// By period, in halves: how fast the referee's patience runs out.
constexpr int kImpatience[PERIOD_SHOOT_OUT + 1] = {6, 2, 8, 3, 2};

// Time over is scaled by the period's impatience: 50 seconds count as 50 * 6 / 2 = 150 in the
// first half but as 50 in the second. The ball's zone, seen from the holder's side, and a shot
// under way set how much is needed; beyond 360 the whistle is due whatever happens. The zone tests
// rely on the order of the enum.
bool isWhistleDue(CScGameState& match, int secondsOver) {
    const int period = std::min<int>(match.m_clock.period, PERIOD_SHOOT_OUT);
    const int over = secondsOver * kImpatience[period] / 2;
    const ePosAreaType zone = CScGameState::GetPosArea(
        match.ball().position, match.team(match.ball().holderTeam).side != 0);
    return (zone >= AREA_OWN_MIDDLE && over > 120) || (zone >= AREA_ATTACK_MIDDLE && over > 180) ||
           (!match.m_shot.underWay() && over > 240) || over > 360;
}

// The side is set first, as the two ends change with leftTeam(), and then the formation is read
// again from the shared setup. The bench gets a full sprint gauge too, but only those on the pitch
// are brought to rest.
void lineUp(CScGameState& match, int index, bool kicksOff) {
    CScTeam& team = match.team(index);
    team.side = index == match.leftTeam() ? 1 : 0;
    team.SetFormation(CSStatic::SGameDataSet.formation[index]);
    team.InitPosition(kicksOff);
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        team.player(slot).sprintGauge = CScPlayer::kFullSprintGauge;
        if (slot < kPlayersOnPitch) {
            bringToRest(team.player(slot));
        }
    }
}

// Forgets what belonged to the play just ended. The score, the clock's ticks and a pending
// sending-off are left alone. The final whistle has to go back to 0, or checkEndOfPeriod would end
// the new period at once.
void clearPlay(CScGameState& match) {
    match.m_shot = {};
    match.m_possession = {};
    match.m_touches = {};
    match.m_offside = {};
    match.m_cutIn = {};
    match.m_restart = {};
    match.m_restart.kickOff = KICK_OFF_PENDING;
    match.m_cards.yellow = false;
    match.m_cards.red = false;
    match.m_clock.finalWhistle = 0;
    match.m_camera.shotShake = 0;
    match.m_ballEffect.countdown = 0;
    match.m_tutorial.opponentsHeld = false;
    match.m_created.passUnderWay = false;
}

// Drops requests and latches from before the restart, so that an old key press does not act at the
// kick-off.
void clearControls(CScGameState& match) {
    match.m_user.passRequest = false;
    match.m_user.shotRequest = false;
    match.m_user.sprintLatch = SPRINT_UNLATCHED;
    match.m_user.aim = kNoHeading;
    match.m_user.chargeAllowed = true;
    match.m_input.directionHoldTime = 0;
    match.m_input.touchKeyPending = false;
}

}  // namespace

void bringToRest(CScPlayer& player, int mode, int busy) {
    player.ForceMotion(&CScGameState::playerImages(), MOTION_STAND, mode, busy, true);
    // Someone caught in the air is put on the ground, with no jump left to carry on.
    player.jump = {};
    player.position.z = 0;
    player.diveAngle = kNoHeading;
}

void CScGameState::InitPeriod(int kickOffTeam) {
    for (int index = 0; index < kTeamCount; ++index) {
        lineUp(*this, index, index == kickOffTeam);
    }
    m_strategy = CSStatic::SGameDataSet.strategy;
    ball().init();
    ball().holderTeam = kickOffTeam;
    ball().holder = kKickOffSlot;
    // Needs the ball already reset, since the kicker turns to its new position.
    player(kickOffTeam, kKickOffSlot).TraceTarget(ball().position, MODE_FREE, 0);
    clearPlay(*this);
    clearControls(*this);
}

// Match seconds in this period, the inverse of ticksOfMinutes. With a factor of 2, 45 minutes are
// 1080 ticks, and 5 * 1080 / 2 gives 2700 again.
int CScGameState::periodSeconds() const {
    return 5 * m_clock.ticks / CSStatic::SGameDataSet.lengthFactor;
}

// A lead decides only after the second period of a pair, so extra time is played to its end. After
// the last period that the tie-break allows, the match is over even when level.
bool CScGameState::isDecided() const {
    const int period = m_clock.period;
    if (period % 2 == 1 && userLead() != 0) {
        return true;
    }
    constexpr int kLastPeriod[] = {PERIOD_SECOND_HALF, PERIOD_SECOND_EXTRA, PERIOD_SHOOT_OUT};
    return period >= kLastPeriod[CSStatic::SGameDataSet.tieBreak];
}

int ticksOfMinutes(int minutes) {
    return CSStatic::SGameDataSet.lengthFactor * 12 * minutes;
}

void checkEndOfPeriod(CScGameState& match) {
    MatchClock& clock = match.m_clock;
    const int over = match.periodSeconds() - (kHalfSeconds - clock.period / 2 * kShorterSeconds);
    if (over > 0) {
        // Starts the whistle's count at 1 or lets it run on, and puts it back to 0 when the
        // whistle is no longer due. The counting itself is not done here.
        clock.finalWhistle = isWhistleDue(match, over) ? std::max(clock.finalWhistle, 1) : 0;
        CSStatic::SGameReturnSet.noMatchYet = false;
    }
    if (clock.finalWhistle >= kWhistleSteps) {
        whistleForEndOfPeriod(match);
    }
}

void whistleForEndOfPeriod(CScGameState& match) {
    match.ChangeStage(STAGE_PERIOD_END, kContinueItem);
}

void kickOffAgain(CScGameState& match, int team) {
    match.m_camera.centre = {};
    match.InitPeriod(team);
    match.ChangeStage(STAGE_KICKOFF, 0, 0, kKickOffAfterFade);
}

void beginNextPeriod(CScGameState& match) {
    // Stops at the second period of extra time; the shoot-out is not entered from here.
    match.m_clock.period = std::min<int>(match.m_clock.period + 1, PERIOD_SECOND_EXTRA);
    match.m_clock.ticks = 0;
    match.m_assets.panels.release();
    // The teams kick off in turn: team 0 in even periods and team 1 in odd ones.
    kickOffAgain(match, match.m_clock.period % 2);
}

void forfeit(CScGameState& match, int team) {
    match.m_records[team].goals = 0;
    match.m_records[otherTeam(team)].goals = kForfeitGoals;
    match.m_clock.period = PERIOD_SECOND_HALF;
    // Exactly 45 minutes, so checkEndOfPeriod finds no time over and leaves the whistle count set
    // below. That count is already past kWhistleSteps, so the period ends, and with three goals
    // between the teams isDecided holds.
    match.m_clock.ticks = ticksOfMinutes(kHalfSeconds / 60);
    match.m_clock.finalWhistle = kForfeitWhistle;
}
