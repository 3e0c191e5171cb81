#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/team_choice_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/team_areas.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace TeamChoiceArt;

namespace {

constexpr int kFlagGap = 7;
/// The pre-match team selection draws everything this far above its boxes,
constexpr int kSelectionRise = 10;
/// and the choice of one team has its flags higher still.
constexpr int kChoiceRise = 44;

constexpr int kCursorPulse[] = {0, 1, 2, 1};
constexpr int kBarGrowthFrames = 5;

}  // namespace

TGXRECT CScCommonUI::Draw_TeamSelect_GetFlagPos(int position) {
    const TGXRECT first = MenuLayout(RES_PZX_RACE_MAIN, FRAME_FLAG_GRID).box(BOX_FIRST_FLAG_CELL);
    const TGXRECT flag = MenuSprites(RES_PZX_RACE_FLAG).frameRect(FRAME_FIRST_LARGE_FLAG);
    return movedBy(first, (flag.w + kFlagGap) * (position % kFlagsPerRow),
                   (flag.h + kFlagGap) * (position / kFlagsPerRow) - kSelectionRise);
}

TGXRECT CScCommonUI::MyFlagPos(int position) {
    return movedBy(Draw_TeamSelect_GetFlagPos(position), 0, -kChoiceRise);
}

void CScCommonUI::DRAW_HANDLE_MAIN_EDITPLAYER() {
    const CScProtocol& protocol = CScProtocol::instance();
    const MenuSprites sprites(RES_PZX_RACE_MAIN);
    const MenuLayout layout(sprites, FRAME_TEAM_CHOICE);
    const TeamCursor cursor = teamCursor();
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    layout.addKeyTouch(kPreviousAreaKey, TOUCH_PREVIOUS_AREA);
    layout.addKeyTouch(kNextAreaKey, TOUCH_NEXT_AREA);

    DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_TEAM_CHOICE_PANEL), BOX_STYLE_SCREEN);
    CScMenuUtility::DrawMyBox(layout.box(BOX_TEAM_INSET), BOX_STYLE_INSET);
    layout.draw();
    sprites.draw(m_mainGrid.m_cols > 1 ? FRAME_AREA_ARROWS : FRAME_AREA_WITHOUT_ARROWS);
    for (int position = 0; position < AreaTeamSize[cursor.area]; ++position) {
        const TGXRECT cell = MyFlagPos(position);
        CScMenuUtility::DrawBoundLeftUpFrame(
            cell, FRAME_FIRST_LARGE_FLAG + AreaTeamFrame[cursor.area] + position,
            RES_PZX_RACE_FLAG);
        touch.AddTouchRect(_TRECT(cell));
    }
    CScMenuUtility::DrawBoundEdgeFrame(layout.box(BOX_AREA_NAME),
                                       FRAME_FIRST_AREA_NAME + cursor.area, sprites);
    CScMenuUtility::DrawBoundFrame(
        CScMenuUtility::instance().VibeButton(MyFlagPos(cursor.position)),
        FRAME_FIRST_FLAG_CURSOR +
            kCursorPulse[protocol.m_screenAnimation % std::size(kCursorPulse)],
        sprites);
    MyCountryDraw(BOX_FIRST_RATING, BOX_TEAM_FORMATION, BOX_TEAM_KIT, BOX_TEAM_FLAG, BOX_TEAM_NAME,
                  kBarGrowthFrames, protocol.m_selectionAnimation, cursor.team(), false);
}
