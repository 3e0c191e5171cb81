/*
 * Places and draws the flags of the team choice, with the chosen team's details beside them. The
 * cursor comes from teamCursor, and one position function serves both the flags and the cursor,
 * which keeps them aligned.
 */
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/team_choice_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/flag_grid.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace TeamChoiceArt;

namespace {

/// The choice of one team has its flags this much higher than the pre-match team selection.
constexpr int kChoiceRise = 44;

}  // namespace

TGXRECT CScCommonUI::Draw_TeamSelect_GetFlagPos(int position) {
    const TGXRECT first = MenuLayout(RES_PZX_RACE_MAIN, FRAME_FLAG_GRID).box(BOX_FIRST_FLAG_CELL);
    return flagCell(movedBy(first, 0, -kTeamSelectRise), position);
}

TGXRECT CScCommonUI::MyFlagPos(int position) {
    // The rise is applied after the cell is found, so it shifts every flag alike and leaves their
    // spacing as it is.
    return movedBy(Draw_TeamSelect_GetFlagPos(position), 0, -kChoiceRise);
}

void CScCommonUI::DRAW_HANDLE_MAIN_EDITPLAYER() {
    const CScProtocol& protocol = CScProtocol::instance();
    const MenuSprites sprites(RES_PZX_RACE_MAIN);
    const MenuLayout layout(sprites, FRAME_TEAM_CHOICE);
    const TeamCursor cursor = teamCursor();

    DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_TEAM_CHOICE_PANEL), BOX_STYLE_SCREEN);
    CScMenuUtility::DrawMyBox(layout.box(BOX_TEAM_INSET), BOX_STYLE_INSET);
    layout.draw();
    // With a single area on offer, as for the Asian cup, there is nowhere to turn to and the
    // arrows are left out.
    sprites.draw(m_mainGrid.m_cols > 1 ? FRAME_AREA_ARROWS : FRAME_AREA_WITHOUT_ARROWS);
    drawFlagGrid(layout, cursor.area, MyFlagPos, layout.box(BOX_AREA_NAME));
    drawFlagCursor(MyFlagPos(cursor.position), FRAME_FIRST_FLAG_CURSOR);
    // The selection count drives this drawing's animation, and placeTeamChoice sets it to 0 for
    // each new team.
    MyCountryDraw(BOX_FIRST_RATING, BOX_TEAM_FORMATION, BOX_TEAM_KIT, BOX_TEAM_FLAG, BOX_TEAM_NAME,
                  kBarGrowthFrames, protocol.m_selectionAnimation, cursor.team(), false);
}
