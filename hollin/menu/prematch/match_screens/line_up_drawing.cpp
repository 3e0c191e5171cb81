// How a line-up list looks.
#include <algorithm>

#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/match_records.h"
#include "hollin/menu/layout/strategy_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/line_up_list.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace LineUpArt;

namespace {

constexpr Pixel16 kBenchGrey = MC_grpGetPixelFromRGB(170, 170, 170);

// The layout holds boxes for the first row only, and the others are found by stepping down one
// height plus one pixel. With a height of 14, row 3 lies 45 pixels below row 0.
TGXRECT cellOf(int layoutFrame, int column, int row) {
    const TGXRECT first = MenuLayout(RES_PZX_RACE_MAIN, layoutFrame).box(column);
    return movedBy(first, 0, row * (first.h + 1));
}

void drawIn(TGXRECT box, int frame) {
    CScMenuUtility::DrawBoundFrame(box, frame, RES_PZX_RACE_MAIN);
}

// The marks share one animation counter, so they blink in step.
int blinking(Frame frame) {
    return blinkFrame(frame, CScProtocol::instance().m_screenAnimation);
}

// The pick's highlight spans the row, so it is drawn before the name and the condition, which then
// stay on top of it. `slot` is a place in the whole list; `cell` turns it into a row on the
// screen.
void drawRow(const LineUpPicture& picture, int slot, const LineUpRow& player) {
    const bool starts = slot < kPlayersOnPitch;
    const TGXRECT badge = picture.cell(CELL_BADGE, slot);
    if (starts) {
        drawIn(badge, FRAME_FIRST_LINE_BADGE + picture.lineOf(slot));
    } else {
        CScMenuUtility::DrawBoundLeftUpFrame(badge, FRAME_FIRST_PLAIN_BADGE + picture.lineOf(slot),
                                             RES_PZX_RACE_MAIN);
    }
    picture.markFirstPick(slot);
    CScMenuUtility::DrawWordCenter(player.name.c_str(), picture.cell(CELL_NAME, slot),
                                   starts ? kPixelWhite : kBenchGrey);
    drawIn(picture.cell(CELL_CONDITION, slot),
           FRAME_FIRST_CONDITION + CScCommonUI::ConditionChecker(player.condition));
}

}  // namespace

TGXRECT CScCommonUI::Draw_MyEntryChange_GetCurPos(int column, int row) {
    return cellOf(FRAME_USER_LIST, column, row);
}

TGXRECT CScCommonUI::Draw_OppEntryInfo_GetCurPos(int column, int row) {
    return cellOf(FRAME_OPPONENT_LIST, column, row);
}

void drawAbilityChart(TGXRECT box, const LineUpRow& player) {
    const auto [kicking, speed, technique, stamina] = player.abilities;
    CScCommonUI::instance().DrawStatRect(box, kicking, speed, technique, stamina, false);
}

// The view is kept by reference and must outlive the picture. The side fixes the layout frame,
// which the other methods then use for their boxes.
LineUpPicture::LineUpPicture(const LineUpView& view, int side)
    : m_view(view),
      m_side(side),
      m_layoutFrame(side == kUserTeam ? FRAME_USER_LIST : FRAME_OPPONENT_LIST) {}

// The end is cut to the number of players, so a short list leaves rows empty. If 7 rows fit, a
// list of 18 scrolled to slot 15 ends at 18, not 22.
int LineUpPicture::endSlot() const {
    return std::min(m_view.topRow + LineUpView::kRowsOnScreen, m_view.count);
}

// Works for slots that are in view: with the top row at 4, slot 9 is drawn in row 5.
TGXRECT LineUpPicture::cell(Box column, int slot) const {
    const int row = slot - m_view.topRow;
    return m_side == kUserTeam ? CScCommonUI::Draw_MyEntryChange_GetCurPos(column, row)
                               : CScCommonUI::Draw_OppEntryInfo_GetCurPos(column, row);
}

// A starter's line follows from his slot, so it changes when he is swapped within the eleven. A
// substitute's own line is capped at attack, which keeps the badge frame chosen from it within the
// range of lines.
int LineUpPicture::lineOf(int slot) const {
    return slot < kPlayersOnPitch
               ? lineOfSlot(CScProtocol::instance().m_preMatch.formation[m_side], slot)
               : std::min<int>(m_view.rows[slot].naturalLine, LINE_ATTACK);
}

// Goes first, since the background would cover anything drawn earlier. The panels come next, then
// the layout's art, then the strips behind the rows.
void LineUpPicture::ground() const {
    const MenuLayout layout(RES_PZX_RACE_MAIN, m_layoutFrame);
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    for (int panel = BOX_FIRST_PANEL; panel <= BOX_LAST_PANEL; ++panel) {
        CScMenuUtility::DrawMyBox(layout.box(panel), BOX_STYLE_SCREEN);
    }
    layout.draw();
    for (int slot = m_view.topRow; slot < endSlot(); ++slot) {
        drawIn(cell(CELL_NAME, slot), FRAME_ROW);
    }
}

void LineUpPicture::markFirstPick(int slot) const {
    if (slot == m_view.firstPick) {
        drawIn(cell(CELL_WHOLE_ROW, slot), FRAME_FIRST_PICK);
    }
}

// The formation index picks the small pitch, whose frame has a box for each starting slot. Those
// boxes are relative to the point where the pitch is drawn, so they are moved there before the
// mark is placed. A substitute has no place on the pitch and gets no mark.
void LineUpPicture::tactics(int slot) const {
    const MenuSprites sprites(RES_PZX_RACE_MAIN);
    const MenuLayout layout(sprites, m_layoutFrame);
    const Tactics tactics = CScProtocol::instance().m_preMatch.tacticsOf(m_side);
    const int pitchFrame = FRAME_FIRST_SMALL_PITCH + tactics.formationIndex;
    const TGXRECT pitch = layout.box(BOX_SMALL_PITCH);
    const int middle = centreOf(pitch).x;
    sprites.drawAt(pitchFrame, middle, pitch.y);
    if (slot < kPlayersOnPitch) {
        drawIn(movedBy(MenuLayout(sprites, pitchFrame).box(slot), middle - 1, pitch.y - 1),
               blinking(FRAME_SLOT_MARK));
    }
    // The index counts from 0 and the call is given a number counting from 1, so index 0 goes in
    // as 1.
    CScCommonUI::DrawFormation(layout.box(BOX_FORMATION_DIGITS), tactics.formationIndex + 1, 0);
    drawIn(layout.box(BOX_STRATEGY_NAME),
           StrategyArt::FRAME_FIRST_STRATEGY_NAME + tactics.strategy);
}

// Drawn after the rows so that the cursor lies over them. The slot must be one that is in view, as
// the cursor's place comes from `cell`.
void LineUpPicture::cursorAndDetails(int slot) const {
    const MenuLayout layout(RES_PZX_RACE_MAIN, m_layoutFrame);
    const LineUpRow& player = m_view.rows[slot];
    drawIn(CScMenuUtility::instance().VibeButton(cell(CELL_WHOLE_ROW, slot)),
           blinking(FRAME_ROW_CURSOR));
    tactics(slot);
    CScCommonUI::DrawNumberPerfectCenter(layout.box(BOX_GOALS), DIGIT_SET_WHITE, player.goals);
    CScCommonUI::DrawNumberPerfectCenter(layout.box(BOX_ASSISTS), DIGIT_SET_WHITE, player.assists);
    drawAbilityChart(layout.box(BOX_CHART), player);
}

// The figures fill consecutive boxes, so the order of the array decides which figure lands in
// which box.
void LineUpPicture::abilityFigures(const std::array<int, 4>& abilities) const {
    const MenuLayout layout(RES_PZX_RACE_MAIN, m_layoutFrame);
    int box = BOX_FIRST_ABILITY;
    for (const int ability : abilities) {
        CScCommonUI::DrawNumber(layout.box(box++), NUMBER_STYLE_DARK, ability);
    }
}

// The old areas are cleared first, since this runs at each drawing and they would otherwise pile
// up. Areas are added by row on the screen, so the scroll offset is passed along to relate them to
// slots. The cursor is kept as a pointer and has to stay alive after this call.
void LineUpPicture::addTouchAreas(CGsKeymap& cursor) const {
    const MenuLayout layout(RES_PZX_RACE_MAIN, m_layoutFrame);
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    touch.m_keymap = &cursor;
    touch.m_itemOffset = m_view.topRow;
    layout.addKeyTouch(MC_KEY_UP, TOUCH_UP);
    layout.addKeyTouch(MC_KEY_DOWN, TOUCH_DOWN);
    for (int row = 0; row < LineUpView::kRowsOnScreen; ++row) {
        layout.addItemTouch(TOUCH_FIRST_LIST_ROW + row);
    }
}

void drawLineUp(const LineUpView& view, int side, int rowOnScreen) {
    const LineUpPicture picture(view, side);
    // The cursor counts within the visible rows here, while the view is indexed by slot: row 2 of
    // a list scrolled to 5 is slot 7.
    const int cursorSlot = view.topRow + rowOnScreen;
    picture.ground();
    for (int slot = view.topRow; slot < picture.endSlot(); ++slot) {
        drawRow(picture, slot, view.rows[slot]);
    }
    picture.cursorAndDetails(cursorSlot);
    const auto [kicking, speed, technique, stamina] = view.rows[cursorSlot].abilities;
    picture.abilityFigures({kicking, speed, technique, stamina});
    picture.addTouchAreas(CScCommonUI::instance().m_mainGrid);
}
