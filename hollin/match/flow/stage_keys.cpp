// Reading the keys, and what they do in the stages that wait.

#include <utility>

#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

/// A key code whose release the match must not see.
constexpr int kIgnoredRelease = -17;
/// The frames of each stage in which a mission takes no key.
constexpr int kMissionDeafFrames = 4;
constexpr int kPeriodEndFrames = 25;
constexpr int kStatisticsItems = 3;

/// Elsewhere the shot key goes back.
bool knowsShotKey(eGameStateType stage) {
    // Leans on the order of the stages: the pause and all those declared after it know the key.
    return stage == STAGE_PLAY || stage == STAGE_PSO || stage >= STAGE_PAUSE;
}

void readKey(CScGameState& match) {
    MatchInput& input = match.m_input;
    // A touch has put its key in keyNow already. Taking GSVK_INVALID for the old key makes it a
    // new press, even if the same key is touched twice.
    const bool touched = std::exchange(input.touchKeyPending, false);
    const int oldKey = touched ? GSVK_INVALID : input.keyNow;
    int key = touched ? input.keyNow : CGsInputKey::instance().key();
    if (key == kShotKey && !knowsShotKey(match.m_stage.type)) {
        key = GSVK_BACK;
    } else if (key == GSVK_5) {
        key = GSVK_SELECT;
    }
    input.keyNow = key;
    // A key held for three frames counts 1, 2, 3. A release sets 0, so the same key pressed again
    // between two reads starts at 1.
    input.holdCount = key == oldKey ? input.holdCount + 1 : 1;
    // A change to no key keeps the charge and keyBefore, which the kick needs after the release.
    if (key != oldKey && key != GSVK_INVALID) {
        match.m_user.charge = 0;
        input.keyBefore = GSVK_INVALID;
    }
}

bool selectsFrom(const CScGameState& match, int frame) {
    return match.m_stage.frame >= frame && isNewKey(match.m_input, GSVK_SELECT);
}

/// Select cuts a banner short.
void skipTo(CScGameState& match, int earliest, int frame) {
    // Moves the frame forward, not back: a banner past that frame runs on undisturbed.
    if (selectsFrom(match, earliest) && match.m_stage.frame < frame) {
        match.m_stage.frame = frame;
    }
}

void handleKickOff(CScGameState& match) {
    if (!selectsFrom(match, 11)) {
        return;
    }
    // Silence comes first, or the whistle would be cut off with the rest.
    stopAllSound();
    // The exchange clears the flag as it reads it, so the whistle does not sound again at the next
    // kick-off.
    if (match.m_clock.ticks == 0 && std::exchange(match.m_clock.firstWhistleDue, false)) {
        CGsSound::instance().Play(SOUND_LONG_WHISTLE);
    }
    match.ChangeStage(STAGE_PLAY);
}

void handlePeriodEnd(CScGameState& match) {
    if (match.m_stage.frame < kPeriodEndFrames) {
        return;
    }
    // A match still undecided after the second period of extra time goes to the shoot-out; any
    // other, decided or not, shows its statistics.
    if (!match.isDecided() && match.m_clock.period >= PERIOD_SECOND_EXTRA) {
        match.ChangeStage(STAGE_PSO);
        changeUIStatus(UI_STATUS_MATCH_CONTROLS);
    } else {
        match.ChangeStage(STAGE_PERIOD_RESULT, kContinueItem);
    }
}

/// The screen has a cursor that it does not show.
void handleStatistics(CScGameState& match) {
    if (match.m_stage.frame < 3 || match.m_input.holdCount != 1) {
        return;
    }
    int& cursor = match.m_stage.cursor;
    const int key = match.m_input.keyNow;
    if (key == GSVK_LEFT || key == GSVK_4) {
        cursor = Mod(cursor - 1, kStatisticsItems);
    } else if (key == GSVK_RIGHT || key == GSVK_6) {
        cursor = Mod(cursor + 1, kStatisticsItems);
    } else if (match.isDecided()) {
        // Once the match is decided, select leaves from any cursor; before that the cursor must
        // stand on kContinueItem, where handlePeriodEnd() put it.
        if (selectsFrom(match, 5)) {
            handBackResults(match);
        }
    } else if (key == GSVK_SELECT && cursor == kContinueItem) {
        beginNextPeriod(match);
    }
}

void handleMissionStart(CScGameState& match) {
    if (selectsFrom(match, 3)) {
        // Set without ChangeStage(), so the panels, keys and controls are dealt with here.
        match.m_stage = {STAGE_PLAY};
        match.m_assets.panels.release();
        forgetKeys(match);
        changeUIStatus(UI_STATUS_MATCH_CONTROLS);
    }
}

void handleMissionEnd(CScGameState& match) {
    const MatchInput& input = match.m_input;
    if (match.m_stage.frame > 25 && input.keyNow != GSVK_INVALID && input.holdCount == 1) {
        match.m_assets.panels.release();
        returnToMenus();
    }
}

void handleStageKeys(CScGameState& match) {
    switch (match.m_stage.type) {
        case STAGE_PLAY:
        case STAGE_PSO:
            return handlePlayControls(match);
        case STAGE_KICKOFF:
            return handleKickOff(match);
        case STAGE_PERIOD_END:
            return handlePeriodEnd(match);
        case STAGE_PERIOD_RESULT:
            return handleStatistics(match);
        case STAGE_GOAL:
            return skipTo(match, 4, kCelebrationFrames);
        case STAGE_MISSION_START:
            return handleMissionStart(match);
        case STAGE_MISSION_END:
            return handleMissionEnd(match);
        case STAGE_PAUSE:
            return handlePauseKeys(match);
        case STAGE_SETTING:
            return handleSettingKeys(match);
        case STAGE_TUTORIAL:
            return handleTutorialKeys(match);
        default:
            if (isRestartStage(match.m_stage.type)) {
                skipTo(match, 3, kRestartBannerFrames);
            }
    }
}

}  // namespace

void forgetKeys(CScGameState& match) {
    CGsInputKey::instance().SetReleaseKey(true);
    match.ResetTouchInput();
}

int CScGameState::KeyProc_Main() {
    // Returns before readKey(), so a touch made meanwhile stays pending and is not used up.
    if (m_freeze > 0 || (m_gameType == GAME_MISSION && m_stage.frame < kMissionDeafFrames)) {
        return 0;
    }
    readKey(*this);
    handleStageKeys(*this);
    // Comes after the handlers, so that they can still see a double press in this pass.
    CGsInputKey::instance().forgetDoublePress();
    return 0;
}

void CScGameState::OnKeyPress(int key) {
    // Ordinary keys do nothing here: readKey() fetches them. The count of 0 makes its next one 1.
    if (key == MC_KEY_NONE) {
        m_input.holdCount = 0;
    } else if (key == MC_KEY_SEND && s_bShowAccBtn) {
        s_bMyAcc = !s_bMyAcc;
    }
}

void CScGameState::OnKeyRelease(int key) {
    if (key == kIgnoredRelease) {
        return;
    }
    const bool actionPending = isActionKey(m_input.keyBefore) || m_input.keyBefore == GSVK_5;
    // While an action key waits in keyBefore, the release of a direction on the number keys must
    // not replace it, or stepUpToBall() would miss the kick. With the shot key waiting and 4 let
    // go, the shot key stays.
    if (actionPending && isDpad(m_input.keyNow) && m_input.keyNow <= GSVK_9) {
        m_input.keyNow = GSVK_INVALID;
    } else {
        m_input.keyBefore = m_input.keyNow;
        m_input.holdCount = 0;
    }
}
