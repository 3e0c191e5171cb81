/*
 * Draws the flags of one area and registers a touch area for each from the same cell, so picture
 * and touch cannot drift apart. The caller supplies the function that places a cell, and flagCell
 * offers the usual row-by-row step. Drawing the grid first clears the touch areas, so a screen
 * that needs more of them has to add them afterwards. The cursor is a separate call, which takes
 * its pulse from the shared animation counter.
 */
#include "hollin/menu/prematch/flag_grid.h"

#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/team_choice_layout.h"
#include "hollin/menu/prematch/team_areas.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace TeamChoiceArt;

TGXRECT flagCell(TGXRECT first, int position) {
    constexpr int kGap = 7;
    const TGXRECT flag = MenuSprites(RES_PZX_RACE_FLAG).frameRect(FRAME_FIRST_LARGE_FLAG);
    return movedBy(first, (flag.w + kGap) * (position % kFlagsPerRow),
                   (flag.h + kGap) * (position / kFlagsPerRow));
}

void drawFlagGrid(const MenuLayout& layout, int area, TGXRECT (*cellOf)(int position),
                  TGXRECT nameBox) {
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    layout.addKeyTouch(kPreviousAreaKey, TOUCH_PREVIOUS_AREA);
    layout.addKeyTouch(kNextAreaKey, TOUCH_NEXT_AREA);
    for (int position = 0; position < AreaTeamSize[area]; ++position) {
        const TGXRECT cell = cellOf(position);
        CScMenuUtility::DrawBoundLeftUpFrame(
            cell, FRAME_FIRST_LARGE_FLAG + AreaTeamFrame[area] + position, RES_PZX_RACE_FLAG);
        touch.AddTouchRect(toScreen(cell));
    }
    CScMenuUtility::DrawBoundEdgeFrame(nameBox, FRAME_FIRST_AREA_NAME + area, RES_PZX_RACE_MAIN);
}

void drawFlagCursor(TGXRECT cell, int firstFrame) {
    // The middle step stands twice, so the pulse swells and shrinks evenly and the last entry
    // leads back to the first without a jump.
    constexpr int kPulse[] = {0, 1, 2, 1};
    const int step = kPulse[CScProtocol::instance().m_screenAnimation % std::size(kPulse)];
    CScMenuUtility::DrawBoundFrame(CScMenuUtility::instance().VibeButton(cell), firstFrame + step,
                                   RES_PZX_RACE_MAIN);
}
