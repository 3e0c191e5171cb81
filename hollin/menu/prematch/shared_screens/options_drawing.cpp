/*
 * Draws the options screen and the shorter page of a match, and registers their touch areas anew
 * at each drawing. Both pages use the same helpers with a different layout frame, and take the
 * current row from m_mainGrid and the values from the option block. The panel is drawn first, then
 * the row's highlight and arrows, then the values. Nothing is changed here but the touch areas;
 * the settings themselves change in the event handlers.
 */
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/layout/options_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/shared_screens/option_rows.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/soft_key_touch.h"

using namespace OptionsArt;

namespace {

constexpr int kHighlightBlinkTicks = 10;

// Indexed by OptionRow, so the order here must follow that enum.
constexpr Frame kHighlights[OPTION_ROW_COUNT] = {
    FRAME_HIGHLIGHT_DIRECTION_HOLD, FRAME_HIGHLIGHT_MUSIC,     FRAME_HIGHLIGHT_EFFECTS,
    FRAME_HIGHLIGHT_SPEED,          FRAME_HIGHLIGHT_VIBRATION, FRAME_HIGHLIGHT_ONLINE,
    FRAME_HIGHLIGHT_TROPHIES,       FRAME_HIGHLIGHT_TUTORIAL};

constexpr OptionsBox kValueBoxes[kSettingRows] = {BOX_DIRECTION_HOLD, BOX_MUSIC, BOX_EFFECTS,
                                                  BOX_SPEED, BOX_VIBRATION};

int levelFrame(int level) {
    // Level 0 has a frame of its own, and the others follow on from FRAME_LEVEL_ONE: level 3 is
    // FRAME_LEVEL_ONE + 2.
    return level >= 1 ? FRAME_LEVEL_ONE + level - 1 : FRAME_LEVEL_ZERO;
}

void drawIn(const MenuLayout& layout, int box, int frame) {
    CScMenuUtility::DrawBoundLeftUpFrame(layout.box(box), frame, RES_PZX_MAIN_SUBMENU);
}

void drawPanel(CScCommonUI& ui, const MenuLayout& layout) {
    ui.DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_OPTIONS_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
}

void drawCursorAndValues(const MenuLayout& layout, int row) {
    const CScProtocol& protocol = CScProtocol::instance();
    // The highlight shows for the first 5 of every 10 ticks. Moving to another row sets the count
    // to 0, so the new row lights up at once.
    if (protocol.m_selectionAnimation % kHighlightBlinkTicks < kHighlightBlinkTicks / 2) {
        drawIn(layout, BOX_FIRST_OPTION_ROW + row, kHighlights[row]);
    }
    // Only the setting rows have an entry in kValueBoxes, so this test also keeps the index within
    // the table.
    if (row < kSettingRows) {
        drawIn(layout, kValueBoxes[row],
               blinkFrame(FRAME_VALUE_ARROWS, protocol.m_screenAnimation));
    }
    const GameOption& option = CScSaveMgr::instance().m_option;
    drawIn(layout, BOX_DIRECTION_HOLD, FRAME_FIRST_DIRECTION_HOLD + option.directionHold);
    drawIn(layout, BOX_MUSIC, levelFrame(option.musicVolume));
    drawIn(layout, BOX_EFFECTS, levelFrame(option.effectsVolume));
    // Speed 0 is a real speed and not an empty bar, so it takes the first level's frame without
    // going through levelFrame.
    drawIn(layout, BOX_SPEED, FRAME_LEVEL_ONE + option.gameSpeed);
    drawIn(layout, BOX_VIBRATION, option.vibration != 0 ? FRAME_VALUE_ON : FRAME_VALUE_OFF);
}

void offerRows(const MenuLayout& layout, CGsKeymap& rows) {
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    // The old areas are already cleared, so while a box is open no row behind it can be touched.
    if (firstBox().isOpen()) {
        return;
    }
    touch.m_keymap = &rows;
    for (int row = 0; row < rows.itemCount(); ++row) {
        layout.addItemTouch(row);
    }
    if (rows.item() < kSettingRows) {
        // The layout's touch boxes hold the rows first, then a left and right pair for each
        // setting. With 8 rows, row 2 has its arrows at 12 and 13; on a match's page of 5 rows
        // they are at 9 and 10.
        const int leftArrow = rows.itemCount() + 2 * rows.item();
        layout.addKeyTouch(MC_KEY_LEFT, leftArrow);
        layout.addKeyTouch(MC_KEY_RIGHT, leftArrow + 1);
    }
}

}  // namespace

void CScCommonUI::DRAW_HANDLE_MAIN_SETUP() {
    const MenuLayout layout(RES_PZX_MAIN_SUBMENU, FRAME_OPTIONS);
    drawPanel(*this, layout);
    MenuSprites(RES_PZX_MAIN_SUBMENU).draw(FRAME_OPTIONS_LAST_ROWS);
    drawCursorAndValues(layout, m_mainGrid.item());
    offerRows(layout, m_mainGrid);
}

void CScCommonUI::DRAW_HANDLE_GAME_SETUP() {
    const MenuLayout layout(RES_PZX_MAIN_SUBMENU, FRAME_MATCH_OPTIONS);
    drawPanel(*this, layout);
    drawCursorAndValues(layout, m_mainGrid.item());
    offerRows(layout, m_mainGrid);
    if (CScGameingSetting::instance().m_active) {
        addCornerKeyTouch(true, true);
    }
}
