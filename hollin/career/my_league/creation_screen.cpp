// The pictures of the creation screen and of the choice of position.

#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/text/text_entry.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MyLeagueArt;
using Toolkit = CScMenuUtility;

// Must equal ROW_COUNT in creation.cpp: the grid's item number is used here to index the icons and
// the tips.
constexpr int kCreationRows = 6;
// The tips lie one after another in the string table: position 0 has string 1, and creation row 0
// has string 7, so row 5 has string 12.
constexpr int kFirstPositionTip = 1;
constexpr int kFirstRowTip = 7;
constexpr int kChoiceRows = 4;  ///< Rows 1 to 4 have a value to step through.

// In the order of the rows, with the cursor's item number as index.
constexpr int kRowIcons[kCreationRows] = {ICON_NAME, ICON_TYPE, ICON_FACE,
                                          ICON_HAIR, ICON_SKIN, ICON_CONFIRM};

}  // namespace

// Draws the rows and then rebuilds the touch areas to match them. It changes nothing of the
// footballer.
void CScMenuMyLeague::DRAW_HANDLE_MYL_SET_MY() {
    const MyLeaguePlayer& me = MyLeagueSave::player();
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_CREATION);
    const int cursor = m_mainGrid.item();
    const bool editing = CGsAutomata::instance().IsEnabled();
    drawScreenPanels(layout);
    drawPortrait(layout.box(BOX_PORTRAIT), me.face, 0, 0);
    // Worked out from the type and not read from his stored abilities, which follow the type only
    // on confirmation. The chart therefore changes as the type is stepped.
    drawAbilityChart(layout.box(BOX_CHART), startingAbilities(me.playerType));

    for (int row = 0; row < kCreationRows; ++row) {
        const TGXRECT place = layout.box(CREATION_FIRST_ROW + row);
        // The frame, the cursor and the icon of the selected row all use this one rectangle, so
        // they move together.
        const TGXRECT shown = row == cursor ? Toolkit::instance().VibeButton(place) : place;
        Toolkit::DrawBoundLeftUpFrame(shown, FRAME_CREATION_ROW + row, RES_PZX_MYL_MAIN);
        if (row == cursor) {
            Toolkit::DrawBoundLeftUpFrame(
                shown, blinkFrame(FRAME_ROW_CURSOR, CScProtocol::instance().m_selectionAnimation),
                RES_PZX_MYL_MAIN);
            Toolkit::DrawBoundLeftUpFrame(shown, kRowIcons[row], RES_PZX_MYL_TRAINING);
        }
    }
    // Pairs each value with the table column that holds its wording. The name row is not among
    // them, so entry 0 belongs to screen row 1; hence the + 1 when the box is looked up.
    const std::pair<BaseColumn, int> values[kChoiceRows] = {{BASE_COLUMN_TYPE, me.playerType},
                                                            {BASE_COLUMN_FACE, me.face},
                                                            {BASE_COLUMN_HAIR, me.hairColour},
                                                            {BASE_COLUMN_SKIN, me.skinColour}};
    for (int row = 0; row < kChoiceRows; ++row) {
        const auto [column, value] = values[row];
        Toolkit::DrawWordCenter(menuText(RES_XLS_BASE, column, value),
                                layout.box(CREATION_FIRST_VALUE + 1 + row), kPixelWhite);
    }
    // While the name is being typed, the field and its text are left out here.
    if (!editing) {
        const TGXRECT name = layout.box(CREATION_FIRST_VALUE);
        Toolkit::DrawBoundLeftUpFrame(name, FRAME_NAME_FIELD, RES_PZX_MYL_MAIN);
        Toolkit::DrawWordCenter(CGsAutomata::instance().GetText(), name, kPixelWhite);
    }
    CScCommonUI::DrawBottomGradientText(menuString(RES_STR_BASE, kFirstRowTip + cursor));

    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    // The areas are registered again on every draw, so the old ones have to go first. The touch
    // manager is also pointed at this screen's grid, since another screen may have left its own
    // there.
    touch.ClearAllTouchRect();
    touch.m_keymap = &m_mainGrid;
    touch.m_itemOffset = 0;
    for (int row = 0; row < kCreationRows; ++row) {
        layout.addItemTouch(row);
    }
    for (int row = 0; row < kChoiceRows; ++row) {
        // The arrows are stored in pairs, left before right: the hair row is entry 2 and uses
        // places 4 and 5. A touch counts as the key itself, so keyCreationRows handles both alike.
        layout.addKeyTouch(MC_KEY_LEFT, TOUCH_FIRST_ROW_ARROW + 2 * row);
        layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_FIRST_ROW_ARROW + 2 * row + 1);
    }
}

void CScMenuMyLeague::DRAW_HANDLE_MYL_SELECT_POS() {
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_POSITIONS);
    const int cursor = m_mainGrid.item();
    drawScreenPanels(layout);
    const MyLeaguePlayer& me = MyLeagueSave::player();
    drawPortrait(layout.box(BOX_PORTRAIT), me.face, 0, 0);
    // Shows the abilities of the position under the cursor, before it is chosen; a grid item and a
    // table row share the same number.
    drawAbilityChart(layout.box(BOX_CHART), startingAbilities(cursor));
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    touch.m_keymap = &m_mainGrid;
    touch.m_itemOffset = 0;
    for (int cell = 0; cell < MyLeaguePlayer::kPositionChoices; ++cell) {
        const TGXRECT place = layout.box(CREATION_FIRST_ROW + cell);
        const TGXRECT shown = cell == cursor ? Toolkit::instance().VibeButton(place) : place;
        // The badges are consecutive frames in the order of the cells, so cell 3 shows
        // FRAME_POSITION_BADGE + 3.
        Toolkit::DrawBoundFrame(shown, FRAME_POSITION_BADGE + cell, RES_PZX_MYL_MAIN);
        if (cell == cursor) {
            Toolkit::DrawBoundLeftUpFrame(
                shown, blinkFrame(FRAME_ITEM_CURSOR, CScProtocol::instance().m_selectionAnimation),
                RES_PZX_MYL_MAIN);
        }
        // Uses the cell's own place, so the touch area stays still while the picture of the
        // selected cell moves.
        layout.addItemTouch(cell);
    }
    CScCommonUI::DrawBottomGradientText(menuString(RES_STR_BASE, kFirstPositionTip + cursor));
}
