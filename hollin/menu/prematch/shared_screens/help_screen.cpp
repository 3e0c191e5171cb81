// The help, from the main menu or from a match.
#include <utility>

#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/layout/notice_layout.h"
#include "hollin/menu/layout/options_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace OptionsArt;

namespace {

// One column of the main grid for each topic. The same index picks the topic's text and its
// heading, so both series need this many entries in the same order.
constexpr int kHelpTopics = 9;

}  // namespace

void CScCommonUI::layOutHelpPage(const char* text, CGsKeymap& scroll) {
    // The text has to be set first, as the scroll grid takes its number of rows from the
    // `stepCount` that belongs to it.
    SetHelpChar(text);
    scroll.MountKey(1, CScProtocol::instance().m_help.stepCount, KEYPAD_DIRECTIONS,
                    KEYMAP_WRAP_ROWS);
}

void CScCommonUI::drawHelpPage(int headingFrame) {
    // Drawn from back to front: the panel and the paper, then the frames, and the text last.
    const MenuSprites sprites(RES_PZX_MAIN_SUBMENU);
    const MenuLayout layout(sprites, FRAME_HELP);
    const MenuLayout notice(sprites, NoticeArt::FRAME_NOTICE);
    DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(notice.box(NoticeArt::BOX_NOTICE_PANEL), BOX_STYLE_SCREEN);
    CScMenuUtility::DrawMyBox(notice.box(NoticeArt::BOX_PAPER), BOX_STYLE_PAPER);
    layout.draw();
    sprites.draw(headingFrame);
    sprites.draw(NoticeArt::FRAME_SCROLL_BAR);
    drawHelpText();

    CBBGTouchMgr::instance().ClearAllTouchRect();
    // Up and down come from the notice's layout, left and right from the help's own, so the page
    // combines the touch areas of both.
    notice.addKeyTouch(MC_KEY_UP, NoticeArt::TOUCH_UP);
    notice.addKeyTouch(MC_KEY_DOWN, NoticeArt::TOUCH_DOWN);
    layout.addKeyTouch(MC_KEY_LEFT, TOUCH_HELP_PREVIOUS);
    layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_HELP_NEXT);
}

void CScCommonUI::INIT_HANDLE_MAIN_HELP() {
    m_mainGrid.MountKey(kHelpTopics, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    // Starts with text 0, which belongs to the first column of the grid just mounted.
    layOutHelpPage(menuString(RES_STR_MAIN_HELP_TOUCH, 0), m_secondGrid);
    openSideScreen(MenuState::MAIN_HELP);
}

void CScCommonUI::DRAW_HANDLE_MAIN_HELP() {
    drawHelpPage(FRAME_FIRST_TOPIC_HEADING + m_mainGrid.item());
}

void CScCommonUI::EVENT_HANDLE_MAIN_HELP() {
    CScProtocol& protocol = CScProtocol::instance();
    CScGameingSetting& matchSettings = CScGameingSetting::instance();
    const int key = CScMenuUtility::KeyMap(std::exchange(m_nKey, MC_KEY_NONE));
    // Within a match, back ends the pause menu. From the main menu it goes back one screen.
    if (key == MC_KEY_BACK && matchSettings.m_active) {
        matchSettings.EndMenu();
    } else if (key == MC_KEY_BACK) {
        protocol.goBack();
    } else if (key == MC_KEY_LEFT || key == MC_KEY_RIGHT) {
        // The grid has to move before its item is read, or the text of the topic being left would
        // be laid out again. The new page mounts the scroll grid anew, since its length differs.
        m_mainGrid.KeyPressed(key);
        layOutHelpPage(menuString(RES_STR_MAIN_HELP_TOUCH, m_mainGrid.item()), m_secondGrid);
    } else if (key == MC_KEY_UP || key == MC_KEY_DOWN) {
        m_secondGrid.KeyPressed(key);
    }
    // Runs on each call, with or without a key, so the text also follows the scroll grid after a
    // change of topic.
    protocol.m_help.scrollTo(m_secondGrid.item());
}
