/*
 * Turns keys and touches into changes of a column of values with a confirm button below. The
 * screen mounts its rows first, then hands each key to keyValueRows and applies the answered step
 * itself, since no values are kept here. The cursor lives in the main grid of `CScCommonUI`, so
 * only one such column can be open at a time. Drawing also lays the touch areas, which the next
 * key handling reads.
 */
#include "hollin/menu/prematch/match_screens/value_rows.h"

#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/value_rows_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace ValueRowArt;

namespace {

constexpr int kArrowsPerRow = 2;

CGsKeymap& grid() {
    return CScCommonUI::instance().m_mainGrid;
}

int confirmRow() {
    // The button is the last item of the grid, one past the value rows.
    return grid().itemCount() - 1;
}

/// An arrow changes the row that it stands in, wherever the cursor was.
void followTouchedArrow() {
    const int arrow = CBBGTouchMgr::instance().takeTouchedKeyRect();
    // Two arrows a row, so areas 0 and 1 belong to row 0 and areas 4 and 5 to row 2. This needs
    // addTouchAreas to add both arrows of a row before the next row's. A negative number means
    // that no arrow was touched.
    if (arrow >= 0 && arrow / kArrowsPerRow < confirmRow()) {
        grid().moveToItem(arrow / kArrowsPerRow);
    }
}

void addTouchAreas(const MenuLayout& layout) {
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    touch.m_keymap = &grid();
    for (int row = 0; row < confirmRow(); ++row) {
        layout.addKeyTouch(MC_KEY_LEFT, TOUCH_FIRST_LEFT + row * TOUCHES_PER_ROW);
        layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_FIRST_RIGHT + row * TOUCHES_PER_ROW);
        layout.addItemTouch(TOUCH_FIRST_ROW + row * TOUCHES_PER_ROW);
    }
    layout.addItemTouch(TOUCH_CONFIRM);
}

void drawFocused(TGXRECT box, std::initializer_list<Frame> blinkingFrames) {
    const TGXRECT shaken = CScMenuUtility::instance().VibeButton(box);
    for (const Frame frame : blinkingFrames) {
        CScMenuUtility::DrawBoundFrame(shaken,
                                       blinkFrame(frame, CScProtocol::instance().m_screenAnimation),
                                       RES_PZX_RACE_MAIN);
    }
}

}  // namespace

void mountValueRows(int rows) {
    grid().MountKey(1, rows + 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
}

ValueRowAction keyValueRows(int key) {
    // Comes before the row is read, so a touched arrow's step goes to its own row.
    followTouchedArrow();
    const int row = grid().item();
    if (row == confirmRow() && key == MC_KEY_SELECT) {
        return {row, 0, true};
    }
    // On a value row select only moves down. Select on the button has been answered above.
    key = key == MC_KEY_SELECT ? MC_KEY_DOWN : key;
    CScCommonUI::SetDirection(key);
    if (key == MC_KEY_UP || key == MC_KEY_DOWN) {
        grid().KeyPressed(key);
    } else if (row != confirmRow() && (key == MC_KEY_LEFT || key == MC_KEY_RIGHT)) {
        // Left and right on the confirm row fall through to the answer without a step, so callers
        // never get a step for a row that has no value.
        return {row, key == MC_KEY_LEFT ? -1 : 1, false};
    }
    return {row, 0, false};
}

void drawValueRows(const MenuLayout& layout, int firstValueBox, int confirmBox, int cursor) {
    // Counts the mounted rows and not the boxes of the layout, so mountValueRows has to come
    // before the first drawing.
    for (int row = 0; row < confirmRow(); ++row) {
        const TGXRECT box = layout.box(firstValueBox + row);
        if (row == cursor) {
            drawFocused(box, {FRAME_ROW_FOCUS, FRAME_ARROWS_FOCUS});
        } else {
            CScMenuUtility::DrawBoundFrame(box, FRAME_ARROWS, RES_PZX_RACE_MAIN);
        }
    }
    if (cursor == confirmRow()) {
        drawFocused(layout.box(confirmBox), {FRAME_CONFIRM_FOCUS});
    } else {
        CScMenuUtility::DrawBoundFrame(layout.box(confirmBox), FRAME_CONFIRM, RES_PZX_RACE_MAIN);
    }
    addTouchAreas(layout);
}
