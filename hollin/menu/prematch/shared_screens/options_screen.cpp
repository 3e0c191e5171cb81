// The options screen of the main menu, and the page of the same settings that a match opens.
#include <string_view>
#include <utility>

#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/shared_screens/online_row.h"
#include "hollin/menu/prematch/shared_screens/option_rows.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

constexpr std::string_view kKeySequence = HOLLIN_BACKUP_KEY_SEQUENCE;
constexpr int kSequenceComplete = kKeySequence.size();

// Returns the new count of keys matched so far. Keys other than digits and the colon leave it as
// it is, so moving about the rows does not break the sequence, while a wrong digit sets it back to
// 0. The test for a complete sequence comes first because it also keeps the index inside
// kKeySequence.
int followKeySequence(int progress, int key) {
    if (progress >= kSequenceComplete || !(isDigitKey(key) || key == ':')) {
        return progress;
    }
    return key == kKeySequence[progress] ? progress + 1 : 0;
}

void keyOptionRows(CGsKeymap& rows, int key, bool inMatch) {
    if (key == MC_KEY_LEFT || key == MC_KEY_RIGHT) {
        // On the main menu's page this is reached for rows without a value as well; changeSetting
        // ignores those.
        changeSetting(rows.item(), key == MC_KEY_RIGHT ? 1 : -1, inMatch);
    } else if (key == MC_KEY_UP || key == MC_KEY_DOWN) {
        rows.KeyPressed(key);
        CScProtocol::instance().m_selectionAnimation = 0;
    }
}

void selectOptionRow(int row) {
    if (row == OPTION_ROW_ONLINE) {
        openOnlineServices();
    } else if (row == OPTION_ROW_TROPHIES) {
        CScProtocol::instance().goForward(MenuState::MAIN_TROPHY);
    } else if (row == OPTION_ROW_TUTORIAL) {
        firstBox().show(Purpose::TUTORIAL_REPLAY, MSGBOX_YESNO, "!CWould you like a tutorial?");
    }
}

}  // namespace

void CScCommonUI::openSideScreen(int screenId) {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.restartAnimations();
    protocol.showSoftKeys(true, false);
    protocol.m_nSoftKeyScreen = screenId;
}

void CScCommonUI::openOptions(int rows) {
    // One column, with a row for each option, so the grid's item is the OptionRow itself.
    m_mainGrid.MountKey(1, rows, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    openSideScreen(MenuState::MAIN_SETUP);
    // Drops a key still waiting from the screen before, which would otherwise act on the first
    // row.
    m_nKey = MC_KEY_NONE;
}

void CScCommonUI::INIT_HANDLE_MAIN_SETUP() {
    openOptions(OPTION_ROW_COUNT);
    // It starts complete, so a backup never asks for it.
    m_keypadCounter = kSequenceComplete;
}

void CScCommonUI::EVENT_HANDLE_MAIN_SETUP() {
    // This needs the raw key, so it runs before the exchange empties m_nKey and KeyMap translates
    // it.
    m_keypadCounter = followKeySequence(m_keypadCounter, m_nKey);
    const int key = CScMenuUtility::KeyMap(std::exchange(m_nKey, MC_KEY_NONE));
    // An open box takes every key, so back and select cannot reach the rows behind it.
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(key);
        if (answer && answer->purpose == Purpose::TUTORIAL_REPLAY && answer->yes()) {
            TutorialGameSetting();
        } else if (answer) {
            // A "no" to the tutorial also arrives here; it is not an online answer, so
            // answerOnlineBox returns false and the box has simply been closed.
            answerOnlineBox(*answer, m_keypadCounter == kSequenceComplete);
        }
    } else if (key == MC_KEY_BACK) {
        CScProtocol::instance().goBack();
    } else if (key == MC_KEY_SELECT) {
        selectOptionRow(m_mainGrid.item());
    } else {
        keyOptionRows(m_mainGrid, key, false);
    }
}

void CScCommonUI::INIT_HANDLE_GAME_SETUP() {
    // Only the setting rows are mounted, so the online, trophy and tutorial rows cannot be reached
    // during a match.
    openOptions(kSettingRows);
}

void CScCommonUI::EVENT_HANDLE_GAME_SETUP() {
    const int key = CScMenuUtility::KeyMap(std::exchange(m_nKey, MC_KEY_NONE));
    if (key == MC_KEY_BACK) {
        CScGameingSetting::instance().EndMenu();
        CGsSound::instance().ForcedStopBGM();
    } else {
        // With no row here that opens anything, select steps the value forward just as right does.
        keyOptionRows(m_mainGrid, key == MC_KEY_SELECT ? MC_KEY_RIGHT : key, true);
    }
}
