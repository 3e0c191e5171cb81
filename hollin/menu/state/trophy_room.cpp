/*
 * Shows the trophies won, with one row for each kind of cup and one picture for each place. Every
 * frame reads the option block afresh, so nothing is cached between frames. Back is the only key
 * that does anything.
 */
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/main_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace MainArt;

namespace {

constexpr int kPlaces = TROPHY_THIRD + 1;
constexpr int kRowGap = 2;

void drawShelf(const MenuLayout& layout, int cup) {
    // All rows share one set of boxes, moved down by the name's height and the gap. With a height
    // of 20, cup 2 lies 2 * (20 + 2) = 44 lower.
    const int dy = cup * (layout.box(BOX_TROPHY_CUP_NAME).h + kRowGap);
    const auto drawIn = [&](int box, int frame) {
        CScMenuUtility::DrawBoundLeftUpFrame(movedBy(layout.box(box), 0, dy), frame,
                                             RES_PZX_CUP_ICON);
    };
    drawIn(BOX_TROPHY_CUP_NAME, FRAME_FIRST_TROPHY_CUP_NAME + cup);
    for (int place = 0; place < kPlaces; ++place) {
        const bool won = CScSaveMgr::instance().m_option.trophies[cup][place] != 0;
        // Won trophies have a frame for each cup and place, stored cup by cup: with three places,
        // cup 2 and place 1 give the first frame plus 7. A missing trophy has one frame per cup,
        // whatever the place.
        drawIn(BOX_FIRST_TROPHY_PLACE + place,
               won ? FRAME_FIRST_TROPHY + kPlaces * cup + place : FRAME_FIRST_MISSING_TROPHY + cup);
    }
}

}  // namespace

void CScMenuState::INIT_HANDLE_MAIN_TROPHY() {
    // The room has no cursor, but the main menu reads the second grid's row when its list opens.
    m_pKeymap->MountKey(1, 2, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    m_pSubKeymap->MountKey(6, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    m_pSubKeymap->Reset(1, 0);
    CScCommonUI::openSideScreen(MenuState::MAIN_TROPHY);
}

void CScMenuState::DRAW_HANDLE_MAIN_TROPHY() {
    const MenuLayout layout(RES_PZX_MAIN_SUBMENU, FRAME_TROPHY_ROOM);
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_TROPHY_PANEL), BOX_STYLE_SCREEN);
    for (int cup = 0; cup < CUP_KIND_COUNT; ++cup) {
        drawShelf(layout, cup);
    }
    layout.draw();
}

void CScMenuState::EVENT_HANDLE_MAIN_TROPHY() {
    if (m_nKey == MC_KEY_BACK) {
        CScProtocol::instance().goBack();
    }
    // The shared screens' copy is cleared on every tick, used or not; EventProcess clears m_nKey
    // itself.
    CScCommonUI::instance().m_nKey = MC_KEY_NONE;
}
