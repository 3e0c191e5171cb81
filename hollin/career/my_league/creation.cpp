// The making of the career's footballer: his name, his type and his looks.

#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/text/text_entry.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MenuState;

constexpr int kCreationNotice = 0;
constexpr int kLongestName = 11;
// Added to the table's figure for each ability, so a table value of 15 means a start of 215.
constexpr int kBaseAbilityValue = 200;

// The values are the item numbers of the one-column grid mounted in INIT_HANDLE_MYL_SET_MY, so
// their order is the order of the rows on the screen.
enum CreationRow : int {
    ROW_NAME = 0,
    ROW_TYPE = 1,
    ROW_FACE = 2,
    ROW_HAIR = 3,
    ROW_SKIN = 4,
    ROW_CONFIRM = 5,
    ROW_COUNT = 6,
};

using MyLeagueSave::player;

void showCreationNotice() {
    firstBox().show(Purpose::CREATION_GUIDE, MSGBOX_GUIDE,
                    menuString(RES_STR_BASE, kCreationNotice));
}

/// His abilities as a player of that type starts with them.
void giveStartingAbilities(MyLeaguePlayer& me, int type) {
    const std::array<int, 4> abilities = startingAbilities(type);
    for (int place = 0; place < 4; ++place) {
        // The table's columns and the stored abilities are in different orders;
        // kAbilitiesInTableOrder gives the stored place for each column.
        me.abilities[kAbilitiesInTableOrder[place]] = static_cast<int16_t>(abilities[place]);
    }
}

/// Steps a value of a creation row round its choices.
void stepValue(int row, int step) {
    MyLeaguePlayer& me = player();
    // Adding count keeps the remainder from going negative: stepping 0 back by 1 among 6 choices
    // gives (0 - 1 + 6) % 6 = 5. This holds for steps no larger than count.
    const auto stepped = [step](int value, int count) { return (value + step + count) % count; };
    switch (row) {
        case ROW_TYPE:
            me.playerType =
                static_cast<uint16_t>(stepped(me.playerType, MyLeaguePlayer::kTypeCount));
            break;
        case ROW_FACE:
            me.face = static_cast<uint8_t>(stepped(me.face, MyLeaguePlayer::kFaceCount));
            break;
        case ROW_HAIR:
            me.hairColour =
                static_cast<uint8_t>(stepped(me.hairColour, MyLeaguePlayer::kHairColourCount));
            break;
        case ROW_SKIN:
            me.skinColour =
                static_cast<uint8_t>(stepped(me.skinColour, MyLeaguePlayer::kSkinColourCount));
            break;
        // The name and confirm rows have no value, so left or right does nothing on them.
        default:
            break;
    }
}

}  // namespace

// Reads the row of the table for that type and stores nothing, so the drawing code can also use it
// to preview a type or position that has not been confirmed.
std::array<int, 4> startingAbilities(int type) {
    std::array<int, 4> abilities{};
    for (int column = 0; column < 4; ++column) {
        abilities[column] = kBaseAbilityValue + menuValue(RES_XLS_BASE, column, type);
    }
    return abilities;
}

void CScMenuMyLeague::INIT_HANDLE_MYL_SELECT_POS() {
    // The guide appears on the way in, but not when the player comes back from a later screen.
    if (!CScProtocol::instance().isGoingBack()) {
        showCreationNotice();
    }
    m_mainGrid.MountKey(3, 2, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    openModeScreen(MYL_SELECT_POS);
    // Has to follow openModeScreen, which turns both soft keys on.
    CScProtocol::instance().showSoftKeys(true, false);
}

void CScMenuMyLeague::EVENT_HANDLE_MYL_SELECT_POS() {
    // An open box takes the key, so the grid beneath it does not move.
    if (firstBox().isOpen()) {
        firstBox().feed(m_key);
        return;
    }
    if (m_key == MC_KEY_SELECT) {
        const int position = m_mainGrid.item();
        // Holds until the next screen is confirmed: confirmCreation writes the position and the
        // abilities again, from kCreatedPosition and the chosen type.
        player().position = static_cast<uint16_t>(position);
        giveStartingAbilities(player(), position);
        CScProtocol::instance().goForward(MYL_SET_MY);
    } else if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (m_key != MC_KEY_NONE) {
        CScCommonUI::SetDirection(m_key);
        m_mainGrid.KeyPressed(m_key);
    }
}

void CScMenuMyLeague::INIT_HANDLE_MYL_SET_MY() {
    CGsAutomata& entry = CGsAutomata::instance();
    showCreationNotice();
    m_mainGrid.MountKey(1, ROW_COUNT, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    openModeScreen(MYL_SET_MY);
    CScProtocol::instance().showSoftKeys(true, false);
    // The entry is switched on while its text, length and mode are reset, and is left off.
    // EVENT_HANDLE_MYL_SET_MY sends keys to the rows while it is off, so typing begins once the
    // name row is selected.
    entry.SetEnabled(true);
    entry.DeleteTextAll();
    entry.SetText("");
    entry.SetMaxLength(kLongestName);
    entry.SetCurrentMode(GS_KEY_MODE_KOREAN, true, false);
    entry.SetEnabled(false);
    CScCommonUI::instance().SetStatRect(0, 0, 0, 0);
    CScCommonUI::SetBottomPopAni(true);
    makePortrait(player().face);
}

// A key goes to one place: an open box first, then the name entry if it is on, and otherwise the
// rows. The face is noted beforehand so that the portrait is made again only if the key changed
// it.
void CScMenuMyLeague::EVENT_HANDLE_MYL_SET_MY() {
    const int face = player().face;
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(m_key);
        // Closing the guide or the missing-name notice puts the cursor on the name row, where the
        // player has to begin.
        if (answer && answer->result == MSGBOX_RESULT_CLOSED &&
            (answer->purpose == Purpose::CREATION_GUIDE ||
             answer->purpose == Purpose::NAME_MISSING)) {
            m_mainGrid.moveToItem(ROW_NAME);
        }
    } else if (CGsAutomata::instance().IsEnabled()) {
        keyNameEntry();
    } else {
        keyCreationRows();
    }
    // keyCreationRows sets this counter to 0 when the cursor moves, so the tip at the bottom pops
    // up again for the new row.
    if (CScProtocol::instance().m_selectionAnimation == 0) {
        CScCommonUI::SetBottomPopAni(true);
    }
    if (player().face != face) {
        makePortrait(player().face);
    }
}

void CScMenuMyLeague::keyNameEntry() {
    CGsAutomata& entry = CGsAutomata::instance();
    if (m_key == MC_KEY_BACK) {
        changeUIStatus(UI_STATUS_NAME_ENTRY_DONE);
        entry.DeleteLastLetter();
        entry.SetEnabled(false);
    } else if (m_key == MC_KEY_SELECT) {
        // The shell may hand back more than the buffer holds; it is cut to fit.
        char typed[20] = {};
        // The array starts zeroed and the call is told of 19 bytes, which leaves the last one as
        // the terminator.
        getTextFromKeyboard(typed, sizeof typed - 1);
        changeUIStatus(UI_STATUS_NAME_ENTRY_DONE);
        entry.SetText(typed);
        entry.CutOffString();
        entry.SetEnabled(false);
    } else if (m_key != MC_KEY_NONE) {
        entry.HandleInput(CGsAutomata::kKeyPressEvent, m_key);
        // Only letters of one byte make a name.
        while (entry.GetTextLength() > 0 &&
               static_cast<uint8_t>(entry.GetText()[entry.GetTextLength() - 1]) >= 128) {
            // The test above casts to uint8_t because plain char may be signed: a byte of 0xB0
            // would read as -80 and pass as less than 128. The length is checked first, so an
            // empty text is not indexed at -1.
            entry.DeleteLastLetter();
        }
    }
}

// The order of the tests matters: select means something special on the name and confirm rows, and
// on the others it steps the value forward just as right does.
void CScMenuMyLeague::keyCreationRows() {
    const int row = m_mainGrid.item();
    if (m_key == MC_KEY_SELECT && row == ROW_NAME) {
        // From the next input step on, keys go to keyNameEntry until it switches the entry off.
        CGsAutomata::instance().SetEnabled(true);
        changeUIStatus(UI_STATUS_MY_LEAGUE_NAME_ENTRY);
    } else if (m_key == MC_KEY_SELECT && row == ROW_CONFIRM) {
        confirmCreation();
    } else if ((m_key == MC_KEY_SELECT || m_key == MC_KEY_RIGHT) && row != ROW_CONFIRM) {
        stepValue(row, 1);
    } else if (m_key == MC_KEY_LEFT) {
        stepValue(row, -1);
    } else if (m_key == MC_KEY_UP || m_key == MC_KEY_DOWN) {
        CScCommonUI::SetDirection(m_key);
        CScProtocol::instance().m_selectionAnimation = 0;
        m_mainGrid.KeyPressed(m_key);
    } else if (m_key == MC_KEY_BACK) {
        leaveScreen();
    }
}

void CScMenuMyLeague::confirmCreation() {
    MyLeagueBlock& block = MyLeagueSave::career();
    const char* name = CGsAutomata::instance().GetText();
    // Checked before anything is written, so a refused confirmation leaves the career as it was.
    if (name[0] == '\0') {
        firstBox().show(Purpose::NAME_MISSING, MSGBOX_OK, "!CInsert your name.");
        return;
    }
    block.player.position = MyLeaguePlayer::kCreatedPosition;
    // Stepping through the types changes only playerType, so the abilities that match the final
    // type are stored here.
    giveStartingAbilities(block.player, block.player.playerType);
    block.playerCreated = 1;
    block.player.name.set(name);
    // Saved after the name, the abilities and the created mark are all set, so that the stored
    // career holds the finished footballer.
    CScSaveMgr::instance().SaveMyLeague();
    BackStack& stack = *CScProtocol::instance().GetStack();
    // Replaces the way back with the main menu alone. Without this, back would lead from the
    // running career into the creation screens again.
    stack.clear();
    stack.push(MAIN_MAINMENU);
    passOnTo(MYL_EVENTSCRIPT);
}
