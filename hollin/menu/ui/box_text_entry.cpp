// The message boxes in which a ranking ID, a group or a player's name is typed.
#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/text/characters.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/gamesys/text/text_entry.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

// The entry and the keyboard buffer take one more than is kept, so a finished ranking ID or group
// may still have to be cut.
constexpr int kLongestTyped = 11;
constexpr int kLongestKept = 10;
constexpr int kFieldRow = 0;

// Steps through the text a whole character at a time, so the size left over at the end is that of
// the last one. A two-byte letter followed by "A" leaves 1 and gives true. An empty text leaves 0
// and gives false, which also ends the loop in typeOnKeyPad.
bool endsInOneByteLetter(const char* text) {
    int size = 0;
    for (; *text != '\0'; text += size) {
        size = characterSize(text);
    }
    return size == 1;
}

/// The key pad is there for Hangul; other letters come from the shell's keyboard.
void typeOnKeyPad(CGsAutomata& entry, int key) {
    entry.HandleInput(CGsAutomata::kKeyPressEvent, key);
    // A key can leave several one-byte characters at the end, so they come off until a longer
    // letter or nothing is last.
    while (endsInOneByteLetter(entry.GetText())) {
        entry.DeleteLastLetter();
    }
}

// The length is measured again after each removal, so the cut does not depend on how much one
// letter counts for.
void cutToKeptLength(CGsAutomata& entry) {
    while (entry.GetTextLength() > kLongestKept) {
        entry.DeleteLastLetter();
    }
}

// Enabling the entry is what makes keyRankingEntry hand its keys to edit, until finishEditing
// disables it again.
void startEditing(CGsAutomata& entry) {
    entry.SetEnabled(true);
    changeUIStatus(UI_STATUS_LINE_UP_NAME_ENTRY);
}

/// When nothing has been typed on the shell's keyboard, the text stays.
void finishEditing(CGsAutomata& entry) {
    // Twelve bytes, for eleven typed ones and the terminator, zeroed so that the array is a valid
    // string before the keyboard text is fetched.
    char typed[kLongestTyped + 1] = {};
    getTextFromKeyboard(typed, sizeof typed);
    changeUIStatus(UI_STATUS_NAME_ENTRY_DONE);
    entry.SetText(typed);
    // Has to follow SetText, as it shortens what the entry holds and not the typed buffer.
    cutToKeptLength(entry);
    entry.SetEnabled(false);
}

// Serves the ranking ID and group boxes while their field is being edited. A call without a key
// does nothing here, unlike in keyNameEntry.
void edit(CGsAutomata& entry, int key) {
    if (key == MC_KEY_BACK) {
        entry.DeleteLastLetter();
    } else if (key == MC_KEY_SELECT) {
        finishEditing(entry);
    } else if (key != MC_KEY_NONE) {
        typeOnKeyPad(entry, key);
    }
}

/// The names file ends its fields with "%", so a name cannot have one.
std::string playerNameOf(std::string typed) {
    // The signs go before the cut, so they use up none of the ten bytes: "AB%CDEFGHIJK" becomes
    // "ABCDEFGHIJ", where cutting first would leave only nine letters. The cut falls between
    // characters, so no multi-byte letter is split.
    typed.erase(std::remove(typed.begin(), typed.end(), '%'), typed.end());
    typed.resize(wholeCharacterBytes(typed.c_str(), kLongestKept));
    return typed;
}

// Does nothing without a season file. Otherwise the season is loaded before the change, so that
// what is saved again is the stored season with one name replaced. An ID that is not in the squad
// changes no name.
void renameInSeason(int playerId, const std::string& name) {
    if (!CScSaveMgr::ExistFile(kSeasonFile)) {
        return;
    }
    CScSaveMgr& saves = CScSaveMgr::instance();
    saves.LoadSeason();
    for (Player_Info& player : saves.m_season.squad) {
        if (player.id == playerId) {
            player.name.set(name);
            break;
        }
    }
    saves.SaveSeason();
}

/// Of the player under the line-up screen's cursor.
void storePlayerName(const std::string& name) {
    CScProtocol& protocol = CScProtocol::instance();
    CScSaveMgr& saves = CScSaveMgr::instance();
    // The slot indexes the line-up rows and is added to the team's first row for the player's ID,
    // so a cursor outside the squad must be brought into range first.
    const int slot = std::clamp(CScCommonUI::instance().m_mainGrid.item(), 0, kSquadSlots - 1);
    const int playerId = protocol.m_nameEditing.team * kPlayerRowsPerTeam + slot;

    // One name is held in the names save, the line-up row, the player table and the season save,
    // and all of them are updated here so that they agree. The names are loaded before SetPlayer
    // and saved after it, because only one of them changes.
    saves.LoadPlayerName();
    saves.SetPlayer(playerId, name.c_str());
    protocol.m_userLineUp.rows[slot].name = name;
    protocol.m_nameEditing.namesChanged = true;
    if (TZXLLoader* players = CScResMgr::instance().GetXLL(RES_XLS_PLAYER)) {
        players->SetChar(PLAYER_COLUMN_NAME, playerId, name.c_str());
    }
    renameInSeason(playerId, name);
    saves.SavePlayerName();
    saves.ClosePlayerName();
}

}  // namespace

// The entry is a single shared object, so whatever an earlier box left in it is cleared first. A
// name box stays enabled and empty, ready for typing. The other two show their stored text and are
// disabled, so that keys move between the rows until the field is selected.
void CScPopUpMgr::prepareTextEntry() {
    CGsAutomata& entry = CGsAutomata::instance();
    entry.DeleteTextAll();
    entry.SetMaxLength(kLongestTyped);
    entry.SetCurrentMode(GS_KEY_MODE_KOREAN, false, true);
    entry.SetEnabled(true);
    if (m_kind != MSGBOX_INPUT_NAME) {
        const NetworkBlock& network = CScSaveMgr::instance().m_network;
        entry.SetText(
            (m_kind == MSGBOX_INPUT_ID ? network.rankingId : network.groupName).str().c_str());
        entry.SetEnabled(false);
    }
}

void CScPopUpMgr::keyRankingEntry(int key) {
    CGsAutomata& entry = CGsAutomata::instance();
    if (entry.IsEnabled()) {
        return edit(entry, key);
    }
    // Mapped only after the editing case has returned: while the field is edited, 2, 4, 5, 6 and 8
    // have to reach the key pad as digits.
    key = CScMenuUtility::KeyMap(key);
    if (key == MC_KEY_BACK) {
        m_result = MSGBOX_RESULT_BACK;
    } else if (key == MC_KEY_UP || key == MC_KEY_DOWN) {
        m_choices.KeyPressed(key);
    } else if (key == MC_KEY_SELECT && cursor() == kFieldRow) {
        startEditing(entry);
    } else if (key == MC_KEY_SELECT && entry.GetTextLength() > 0) {
        m_result = MSGBOX_RESULT_CLOSED;
    } else if (key == MC_KEY_SELECT) {
        // Select on the lower row with an empty field. No result is set, so the first box goes on
        // waiting beneath the message.
        secondBox().show(
            Purpose::ENTRY_EMPTY, MSGBOX_OK,
            m_kind == MSGBOX_INPUT_ID ? "!C랭킹ID를 입력하세요"_ko : "!C그룹명을 입력하세요"_ko);
    }
}

// There are no rows to move between here, so keys go to the entry unmapped. Back takes off one
// letter at a time and leaves the box once the text is empty.
void CScPopUpMgr::keyNameEntry(int key) {
    CGsAutomata& entry = CGsAutomata::instance();
    if (key == MC_KEY_SELECT) {
        const std::string name = playerNameOf(entry.GetText());
        // Judged after the "%" signs are gone, so a name made only of them counts as empty and
        // leaves the box without storing.
        m_result = name.empty() ? NAME_ENTRY_LEFT : NAME_ENTRY_STORED;
        if (!name.empty()) {
            storePlayerName(name);
        }
    } else if (key != MC_KEY_BACK) {
        // Also without a key, which drops the old name: back then leaves the box at once.
        typeOnKeyPad(entry, key);
    } else if (entry.GetTextLength() > 0) {
        entry.DeleteLastLetter();
    } else {
        m_result = NAME_ENTRY_LEFT;
    }
}
