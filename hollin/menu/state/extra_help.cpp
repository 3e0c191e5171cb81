/*
 * Runs a help screen of two pages, each with its own heading and string. The tab cursor in
 * m_pKeymap picks the page, and m_pSubKeymap, which is handed over when a page is laid out, holds
 * the scroll position within it. Entering the screen and changing tabs both lay the page out;
 * events end by passing the position on to the help view.
 */
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/options_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

/// The cursor passes over the two tabs between the first and the last.
constexpr int kTabs = 4;
constexpr int kFirstTab = 0;
constexpr int kLastTab = kTabs - 1;

constexpr int kFirstTabString = 0;
constexpr int kLastTabString = 4;

}  // namespace

void CScMenuState::INIT_HANDLE_MAIN_EX_HELP() {
    // Mounted first, because showExtraHelpPage reads the tab from this keymap.
    m_pKeymap->MountKey(kTabs, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    showExtraHelpPage();
    CScCommonUI::openSideScreen(MenuState::MAIN_HELP);
}

void CScMenuState::showExtraHelpPage() {
    const int page = m_pKeymap->item() == kFirstTab ? kFirstTabString : kLastTabString;
    CScCommonUI::layOutHelpPage(menuString(RES_STR_MAIN_HELP_EX, page), *m_pSubKeymap);
}

void CScMenuState::DRAW_HANDLE_MAIN_EX_HELP() {
    CScCommonUI::instance().drawHelpPage(m_pKeymap->item() == kFirstTab
                                             ? OptionsArt::FRAME_HEADING_KEYBOARD
                                             : OptionsArt::FRAME_HEADING_ABOUT);
}

void CScMenuState::EVENT_HANDLE_MAIN_EX_HELP() {
    CScProtocol& protocol = CScProtocol::instance();
    const int key = CScMenuUtility::KeyMap(m_nKey);
    if (firstBox().isOpen()) {
        firstBox().feed(key);
    } else if (key == MC_KEY_BACK) {
        protocol.goBack();
        CScCommonUI::instance().m_nKey = MC_KEY_NONE;
    } else if (key == MC_KEY_LEFT || key == MC_KEY_RIGHT) {
        // The key must act before the test, as the cursor already stands on an end tab. Right from
        // tab 0 goes over 1 and 2 to 3; Left wraps to 3 at once.
        do {
            m_pKeymap->KeyPressed(key);
        } while (m_pKeymap->item() != kFirstTab && m_pKeymap->item() != kLastTab);
        showExtraHelpPage();
    } else if (key == MC_KEY_UP || key == MC_KEY_DOWN) {
        m_pSubKeymap->KeyPressed(key);
    }
    protocol.m_help.scrollTo(m_pSubKeymap->item());
}
