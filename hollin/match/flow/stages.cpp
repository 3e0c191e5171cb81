// The stage machine: what happens on entering a stage, and on each of its frames.

#include <algorithm>
#include <cstdlib>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

/// With more technique than this the special key does a trick.
constexpr int kTrickTechnique = 300;
/// A ball behind the goal line and below this height is drawn behind the goal.
constexpr int kHiddenByGoalZ = pixels(55);

bool createdPlayerHasSpecialMove(CScGameState& match) {
    bool found = false;
    forEachActor(match, [&](const Actor& actor) {
        // Any special shot will do, and otherwise the technique has to be above the limit: 301
        // counts, 300 does not.
        found |= actor.me.aceKind == ACE_CREATED &&
                 (actor.me.specialShots > 0 || actor.me.base.technique > kTrickTechnique);
    });
    return found;
}

void enterPlay(CScGameState& match) {
    dismissPendingPlayer(match);
    changeUIStatus(match.isMyLeague() ? UI_STATUS_MY_LEAGUE_CONTROLS : UI_STATUS_MATCH_CONTROLS);
    // Outside my league the special button keeps whatever state it had.
    if (match.isMyLeague()) {
        match.m_display.specialButton = createdPlayerHasSpecialMove(match);
    }
}

void enterEndOfPeriod(CScGameState& match) {
    stopAllSound();
    // The whistle is reserved after the sounds have been stopped, and only as a period ends with
    // the match still open; the result stage that shares this step stays silent.
    if (match.m_stage.type == STAGE_PERIOD_END && !match.isDecided()) {
        CGsSound::instance().Reserve(SOUND_LONG_WHISTLE);
    }
    // A mission is over after an odd-numbered period, such as 1 or 3. This enters `ChangeStage` a
    // second time from within itself, so nothing after this point may rely on the stage that was
    // first asked for.
    if (match.m_gameType == GAME_MISSION && match.m_clock.period % 2 == 1) {
        CSStatic::SGameDataSet.mission.accomplished = match.CheckEndMission();
        match.ChangeStage(STAGE_MISSION_END);
    }
}

void enterStoppage(CScGameState& match) {
    // A kick that was still being charged must not carry over into the restart.
    match.m_user.charge = 0;
    if (!CScGameingSetting::instance().m_active) {
        changeUIStatus(UI_STATUS_MATCH_NO_CONTROLS);
    }
    switch (match.m_stage.type) {
        case STAGE_KICKOFF:
            // Every kick-off but the one that opens the match, at tick 0 of the first half, is a
            // chance to bring on substitutes.
            if (match.m_clock.ticks != 0 || match.m_clock.period != PERIOD_FIRST_HALF) {
                match.SetChangePlayer();
            }
            return;
        case STAGE_PERIOD_END:
        case STAGE_PERIOD_RESULT:
            return enterEndOfPeriod(match);
        case STAGE_GOAL:
            return enterGoal(match);
        case STAGE_THROWIN:
        case STAGE_GOALKICK:
        case STAGE_CORNERKICK:
        case STAGE_OFFSIDE:
        case STAGE_FOUL:
            return enterRestart(match);
        case STAGE_PSO:
            return enterShootOut(match);
        case STAGE_PAUSE:
            return enterPause(match);
        default:
            return;
    }
}

/// Fast-forward runs the faster the further the user's footballer is from the ball. A rate between
/// two whole numbers of steps is spread over three frames.
int stepsOfFrame(CScGameState& match) {
    const MatchStage& stage = match.m_stage;
    const bool mayHurry = match.isMyLeague() && CScGameState::s_bMyAcc &&
                          stage.type != STAGE_YELLOWCARD && stage.type != STAGE_REDCARD &&
                          stage.type != STAGE_PSO;
    // With no footballer to measure from, frames alternate between 4 and 5 steps.
    if (mayHurry && match.m_user.player == kNobody) {
        return 4 + stage.frame % 2;
    }
    if (!mayHurry || match.ball().holderTeam == kUserTeam) {
        return match.m_stepsPerFrame;
    }
    const int distance = toPixels(Actor(match, kUserTeam, match.m_user.player).distanceToBall());
    // Each full 60 pixels beyond the first 60 adds one third. At one step per frame, a distance of
    // 200 gives 1 + 140 / 60 = 3.
    int thirds = match.m_stepsPerFrame + std::max((distance - 60) / 60, 0);
    // A value of 4 or more moves up by one and stops at 6, which caps the rate at 8 steps in three
    // frames.
    if (thirds >= 4) {
        thirds = std::min(thirds + 1, 6);
    }
    constexpr int kOnEveryThirdFrame[] = {-1, 0, 1};
    // Three frames together make `thirds` + 2 steps, the third one carrying the correction: 3
    // gives 2, 2, 1; 5 gives 2, 2, 3; 6 gives 3, 3, 2.
    return thirds / 3 + 1 + (stage.frame % 3 == 2 ? kOnEveryThirdFrame[thirds % 3] : 0);
}

bool hasCrowd(eGameStateType stage) {
    // Relies on the order of the enumeration: stages from the mission's start onwards are silent,
    // with the tutorial as the exception.
    return stage != STAGE_NONE && (stage < STAGE_MISSION_START || stage == STAGE_TUTORIAL);
}

void runStageFrame(CScGameState& match, int steps) {
    const eGameStateType stage = match.m_stage.type;
    if (stage == STAGE_PLAY) {
        runPlayFrame(match, steps);
    } else if (stage == STAGE_GOAL) {
        runGoalFrame(match, steps);
    } else if (isRestartStage(stage)) {
        runRestartFrame(match, steps);
    } else if (stage == STAGE_PSO) {
        runShootOutFrame(match, steps);
    } else if (stage == STAGE_TUTORIAL) {
        runTutorialFrame(match, steps);
    }
}

bool isBallBehindGoal(CScGameState& match) {
    const ScP3D ball = match.ball().position;
    const bool inNet = match.m_stage.type == STAGE_GOAL ||
                       (match.m_restart.mode == SET_PIECE_DECIDED && match.m_shootOut.scored);
    // Beyond the far post too: the goal stands between it and the viewer.
    return inNet ||
           (std::abs(ball.x) > kGoalLineX && ball.y < kGoalPostY && ball.z < kHiddenByGoalZ);
}

}  // namespace

void CScGameState::ChangeStage(eGameStateType stage, int cursor, int argument, int startFrame) {
    // In the tutorial a goal or a ball out of play never becomes a stage of its own. The tutorial
    // stage stays as it is, and the exercise decides whether to start again.
    if (m_stage.type == STAGE_TUTORIAL && stage >= STAGE_GOAL && stage <= STAGE_CORNERKICK) {
        noteTutorialBallOut(*this);
        return;
    }
    // Coming back from the settings must not overwrite the stage saved when the pause began, or
    // leaving the pause menu would lead back to the settings. The copy has to be taken before
    // `m_stage` is replaced.
    if (stage == STAGE_PAUSE && m_stage.type != STAGE_SETTING) {
        m_interrupted = m_stage;
    }
    // The new stage is stored before its entry step runs, because those steps read the type from
    // `m_stage` and may change the stage again.
    m_stage = {stage, startFrame, cursor, argument};
    forgetKeys(*this);
    if (stage == STAGE_PLAY) {
        enterPlay(*this);
    } else {
        enterStoppage(*this);
    }
}

void CScGameState::Interrupt() {
    const bool waitsAnyway = m_stage.type >= STAGE_MISSION_START && m_stage.type <= STAGE_FROZEN;
    if (!waitsAnyway && m_stage.type != STAGE_GOAL) {
        ChangeStage(STAGE_PAUSE);
    }
}

int CScGameState::Update_Main() {
    if (m_freeze > 0) {
        return 0;
    }
    // Counted before the stage runs, so a stage entered with frame 0 sees 1 on its first tick.
    ++m_stage.frame;
    // Cleared ahead of the early return below, and worked out again once the ball has moved.
    m_display.ballBehindGoalLine = false;
    if (m_possession.supportShotCountdown > 0) {
        --m_possession.supportShotCountdown;
    }
    if (m_stage.type == STAGE_SETTING || m_stage.type == STAGE_FROZEN) {
        return 0;
    }
    if (hasCrowd(m_stage.type)) {
        PlayBackSound();
    }
    runStageFrame(*this, stepsOfFrame(*this));
    m_display.ballBehindGoalLine = isBallBehindGoal(*this);
    return 0;
}
