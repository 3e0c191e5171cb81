// The pause menu's line-up screens add cards and substitutions to the menus' list.
#include <algorithm>

#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/line_up_list.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace LineUpArt;

namespace {

void drawBadge(TGXRECT cell, int line, enumDrawOP op) {
    constexpr int kLineCount = LINE_ATTACK + 1;
    // Lines from 0 up take a plain badge. Negative ones count back from the end of the other set:
    // with four lines, -4 gives frame 36 and -1 gives 39. Anything lower draws nothing.
    if (line >= 0) {
        CScMenuUtility::DrawBoundLeftUpFrame(cell, FRAME_FIRST_PLAIN_BADGE + line,
                                             RES_PZX_RACE_MAIN, op);
    } else if (line >= -kLineCount) {
        CScMenuUtility::DrawBoundFrame(cell, FRAME_FIRST_LINE_BADGE + kLineCount + line,
                                       RES_PZX_RACE_MAIN, op);
    }
}

void drawName(TGXRECT cell, const LineUpRow& player) {
    constexpr int kRoomForCard = 10;
    Pixel16 colour = kPixelWhite;
    // Red wins if both marks are set. The cell moves right by ten pixels only when a card is
    // drawn, so other names stay centred in the full cell.
    if (player.marks.sentOff || player.marks.booked) {
        CScMenuUtility::DrawBoundFrame(
            cell, player.marks.sentOff ? FRAME_RED_CARD : FRAME_YELLOW_CARD, RES_PZX_RACE_MAIN);
        colour = player.marks.sentOff ? MC_grpGetPixelFromRGB(255, 0, 0) : kPixelYellow;
        cell = movedBy(cell, kRoomForCard, 0);
    }
    CScMenuUtility::DrawWordCenter(player.name.c_str(), cell, colour);
}

void drawRow(const LineUpPicture& picture, int slot, const LineUpRow& player) {
    const MatchMarks& marks = player.marks;
    const enumDrawOP op =
        marks.sentOff || marks.inSubstitution || marks.substitutedOff ? DRAWOP_GRAY : DRAWOP_COPY;
    drawBadge(picture.cell(CELL_BADGE, slot), picture.lineOf(slot), op);
    // Recorded players keep their rows until the restart, so a slot on the pitch is the one going
    // off. The sign is drawn after the badge to lie over it.
    if (marks.inSubstitution) {
        CScMenuUtility::DrawBoundFrame(picture.cell(CELL_BADGE, slot),
                                       slot < kPlayersOnPitch ? FRAME_GOING_OFF : FRAME_COMING_ON,
                                       RES_PZX_RACE_MAIN);
    }
    picture.markFirstPick(slot);
    drawName(picture.cell(CELL_NAME, slot), player);
    CScMenuUtility::DrawBoundFrame(
        picture.cell(CELL_CONDITION, slot),
        FRAME_FIRST_CONDITION + CScCommonUI::ConditionChecker(player.condition), RES_PZX_RACE_MAIN,
        op);
}

void drawSubstitutionsLeft(int left) {
    const MenuLayout layout(RES_PZX_RACE_MAIN, FRAME_SUBSTITUTIONS);
    layout.draw();
    // The frames for the counts follow one another, so two left gives 178. Clamping keeps an odd
    // count from reaching the frames on either side.
    CScMenuUtility::DrawBoundFrame(
        layout.box(BOX_SUBSTITUTIONS_LEFT),
        FRAME_NO_SUBSTITUTIONS_LEFT + std::clamp(left, 0, kSubstitutionLimit), RES_PZX_RACE_MAIN);
}

}  // namespace

void CScGameingSetting::DrawChangeEntry() {
    const LineUpView& view = CScProtocol::instance().m_userLineUp;
    const LineUpPicture picture(view, kUserTeam);
    picture.ground();
    // Only the rows scrolled into sight are drawn.
    for (int slot = view.topRow; slot < picture.endSlot(); ++slot) {
        drawRow(picture, slot, view.rows[slot]);
    }
    // The count comes from the editing copy, so it drops as soon as a pair is recorded, before the
    // user applies it.
    drawSubstitutionsLeft(m_editing.substitutionsLeft);
    picture.cursorAndDetails(m_keymap.item());
    picture.abilityFigures(CScCommonUI::instance().chartValues());
    picture.addTouchAreas(m_keymap);
}
