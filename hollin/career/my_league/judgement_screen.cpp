// The manager's judgement of the last match, over the hub.

#include "hollin/career/events/event_layout.h"
#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace MyLeagueArt;
using Toolkit = CScMenuUtility;

// The two pictures that depend on the result: the mark's frame and the manager's animation.
struct Outcome {
    int mark;
    int manager;
};

// The user's goals come first: 2 and 1 is a win, 1 and 2 a loss, and 1 and 1 a draw with a content
// manager.
Outcome outcomeOf(int scored, int conceded) {
    using namespace EventArt;
    if (scored > conceded) {
        return {FRAME_WIN, COACH_JOYFUL};
    }
    return scored < conceded ? Outcome{FRAME_LOSS, COACH_MISERABLE}
                             : Outcome{FRAME_DRAW, COACH_CONTENT};
}

}  // namespace

void CScMenuMyLeague::DRAW_HANDLE_MYL_DIRECTOR_JUDGE() {
    const MatchFigures& match = CSStatic::SGameReturnMy;
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_JUDGEMENT);
    const Outcome outcome = outcomeOf(match.score.user, match.score.opponent);
    // The locker is painted first, then the panel, then the contents, since later drawing covers
    // earlier drawing.
    CScCommonUI::instance().DrawMylLockerBase();
    Toolkit::DrawMyBox(layout.box(JUDGEMENT_PANEL), BOX_STYLE_DIALOG);
    layout.draw();
    MenuSprites(RES_PZX_MYL_MAIN).draw(FRAME_JUDGEMENT_LABELS);

    const TGXRECT manager = layout.box(JUDGEMENT_MANAGER);
    Toolkit::DrawBoundAni(manager, outcome.manager, RES_PZX_MYL_EVENT_CHAR, true);
    Toolkit::DrawBoundEdgeFrame(layout.box(JUDGEMENT_MARK), outcome.mark, RES_PZX_MYL_MAIN);

    // The order has to match the boxes that start at JUDGEMENT_FIRST_FIGURE: assists, at index 2,
    // go into the third box. A new figure needs a box of its own in the layout.
    const int figures[] = {match.shots, match.goals, match.assists, match.fouls};
    for (int figure = 0; figure < static_cast<int>(std::size(figures)); ++figure) {
        Toolkit::DrawWordCenter(figures[figure], layout.box(JUDGEMENT_FIRST_FIGURE + figure),
                                kPixelWhite);
    }
    Toolkit::drawMarkup(CScProtocol::instance().m_results.judgement.comment.c_str(),
                        layout.box(JUDGEMENT_COMMENT), kPixelWhite);
    // There is nothing to pick here, so the whole screen becomes a single touch area.
    CBBGTouchMgr::instance().ClearAllTouchRect();
    CBBGTouchMgr::instance().SetAllScreenTouch();
}
