// The pause menu, and the way into and out of the settings screens.

#include <algorithm>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

// The values are places in the full menu. The pause stage's cursor counts the items on show
// instead, so the two differ when hiddenItems() is not zero; the setting stage keeps one of these
// values in its cursor.
enum PauseItem : int {
    ITEM_RESUME = 0,
    ITEM_LINE_UP = 1,
    ITEM_STRATEGY = 2,
    ITEM_HELP = 3,
    ITEM_OPTIONS = 4,
    ITEM_QUIT = 5,
    ITEM_COUNT = 6,
};

/// From this frame on a tutorial step does not set its scene again.
constexpr int kTutorialSceneSet = 2;

/// The items after the first that the menu leaves out.
int hiddenItems(const CScGameState& match) {
    // The short menu drops the line-up and the strategy, 3 - 1 = 2 items, which leaves resume,
    // help, options and quit.
    return match.hasShortPauseMenu() ? ITEM_HELP - ITEM_LINE_UP : 0;
}

void returnToInterruptedStage(CScGameState& match) {
    if (match.m_interrupted.type == STAGE_PLAY) {
        match.ChangeStage(STAGE_PLAY);
        return;
    }
    MatchStage& stage = match.m_stage = match.m_interrupted;
    forgetKeys(match);
    if (stage.type == STAGE_TUTORIAL) {
        // Interrupted at frame 90, a step goes on from frame 2 and keeps its scene; interrupted at
        // frame 1, it stays there and the scene is still set.
        stage.frame = std::min(stage.frame, kTutorialSceneSet);
    } else if (stage.type == STAGE_PSO) {
        changeUIStatus(UI_STATUS_MATCH_CONTROLS);
    }
}

// The strategy and formation held by the settings reach the match here, and the abilities are
// refreshed once both are in place.
void resume(CScGameState& match) {
    CScGameingSetting& settings = CScGameingSetting::instance();
    returnToInterruptedStage(match);
    settings.EndMenu();
    match.m_strategy = settings.m_strategy;
    match.team(kUserTeam).SetFormation(settings.m_formation);
    match.m_assets.pauseMenu.release();
    match.refreshOptionsAndAbilities();
}

eSettingScreen screenOf(const CScGameState& match, int item) {
    const bool onlyShows = match.isMyLeague() || match.m_gameType == GAME_MISSION;
    switch (item) {
        case ITEM_LINE_UP:
            return onlyShows ? SETTING_ENTRY_VIEW : SETTING_CHANGE_ENTRY;
        case ITEM_STRATEGY:
            return onlyShows ? SETTING_STRATEGY_VIEW : SETTING_CHANGE_STRATEGY;
        case ITEM_HELP:
            return SETTING_HELP;
        default:
            return SETTING_ENVIRONMENT;
    }
}

void choose(CScGameState& match, int item) {
    if (item == ITEM_RESUME) {
        resume(match);
    } else if (item == ITEM_QUIT) {
        match.m_assets.pauseMenu.release();
        quitMatch();
    } else {
        if (item == ITEM_HELP) {
            changeUIStatus(UI_STATUS_HELP);
        }
        CScGameingSetting::instance().SetState(screenOf(match, item));
        // The item travels as the new stage's cursor: handleSettingKeys() reads it to know which
        // screen has closed and where the menu's cursor returns.
        match.ChangeStage(STAGE_SETTING, item);
    }
    // The back key that may have chosen must not count as new.
    match.m_input.keyNow = GSVK_BACK;
    // A back key still down is counted 3 by the next readKey(), and the menu's handlers act on a
    // count of 1.
    match.m_input.holdCount = 2;
}

}  // namespace

bool CScGameState::hasShortPauseMenu() const {
    return m_gameType == GAME_TUTORIAL || m_shootOut.underWay();
}

void enterPause(CScGameState& match) {
    stopAllSound();
    reportSquadRecords(match);
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        const CScPlayer& player = match.player(kUserTeam, slot);
        // Limited before the cast, since a negative condition would wrap to a large unsigned
        // number.
        CSStatic::SGameReturnSet.condition[slot] =
            static_cast<uint16_t>(std::clamp(player.condition(), 0, kFullCondition));
        CScGameingSetting::instance().m_playerStates[slot] = player.sentOff  ? PLAYER_STATE_SENT_OFF
                                                             : player.booked ? PLAYER_STATE_BOOKED
                                                                             : PLAYER_STATE_NORMAL;
    }
    changeUIStatus(UI_STATUS_MATCH_NO_CONTROLS);
}

void handlePauseKeys(CScGameState& match) {
    if (match.m_input.holdCount != 1) {
        return;
    }
    const int hidden = hiddenItems(match);
    int& cursor = match.m_stage.cursor;
    const int key = match.m_input.keyNow;
    if (key == GSVK_UP || key == GSVK_2) {
        cursor = Mod(cursor - 1, ITEM_COUNT - hidden);
    } else if (key == GSVK_DOWN || key == GSVK_8) {
        cursor = Mod(cursor + 1, ITEM_COUNT - hidden);
    } else if (key == GSVK_BACK || (key == GSVK_SELECT && cursor == ITEM_RESUME)) {
        choose(match, ITEM_RESUME);
    } else if (key == GSVK_SELECT) {
        // The hidden items follow the first, so place 1 of the short menu is 1 + 2 = ITEM_HELP.
        // Place 0 must be dealt with before this, as 0 + 2 would be the strategy.
        choose(match, cursor + hidden);
    }
}

void handleSettingKeys(CScGameState& match) {
    if (match.m_stage.frame < 3) {
        return;
    }
    CScGameingSetting& settings = CScGameingSetting::instance();
    // A touch may have closed the screen already.
    if (settings.m_active) {
        const MatchInput& input = match.m_input;
        // Called even without a new key, then with GSVK_INVALID; a key that is held reaches the
        // screen once.
        settings.Key(input.holdCount == 1 ? static_cast<GsVKey>(input.keyNow) : GSVK_INVALID);
    }
    if (settings.m_active) {
        return;
    }
    settings.ReleaseGameResource();
    const int item = match.m_stage.cursor;
    if (item == ITEM_LINE_UP) {
        match.SetSwapPlayer();
    } else {
        CScGameState::playerImages().Load(true);
    }
    // Undoes the sum in handlePauseKeys(): help in the short menu is 3 - 2 = 1, the place it was
    // chosen from.
    match.ChangeStage(STAGE_PAUSE, item - hiddenItems(match));
}
