// The screens that set and that show the user's formation and strategy. The pause menu of a match
// runs them too.
#include <algorithm>

#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/layout/strategy_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/value_rows.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace StrategyArt;

namespace {

// VALUE_ROW_COUNT is also the index of the confirm row, which mountValueRows puts after the value
// rows.
enum Row : int {
    ROW_FORMATION = 0,
    ROW_STRATEGY = 1,
    VALUE_ROW_COUNT = 2,
};

// The index and the digits describe the same formation and have to be written together. The index
// must lie within kFormations, which the wrapping in the event handler keeps true.
void confirmTactics(Tactics tactics) {
    PreMatchArea& match = CScProtocol::instance().m_preMatch;
    match.formationIndex.user = static_cast<int16_t>(tactics.formationIndex);
    match.formation.user = kFormations[tactics.formationIndex];
    match.strategy.user = static_cast<int8_t>(tactics.strategy);
}

// Copies from the pre-match area and not from the working tactics, so after back the match is
// handed the tactics that stood before. Without an active pause menu there is nothing to hand
// over.
void handTacticsToMatch() {
    const PreMatchArea& match = CScProtocol::instance().m_preMatch;
    CScGameingSetting& pauseMenu = CScGameingSetting::instance();
    if (pauseMenu.m_active) {
        pauseMenu.m_formation = match.formation.user;
        pauseMenu.m_strategy = match.strategy.user;
    }
}

void leaveScreen() {
    // The way out depends on who opened the screen: a running match ends its pause menu, while the
    // pre-match menu goes back one screen.
    if (CScGameingSetting::instance().m_active) {
        CScGameingSetting::instance().EndMenu();
    } else {
        CScProtocol::instance().goBack();
    }
}

void drawStrategyArrow(TGXRECT pitch, int strategy) {
    constexpr int kInset = 10;
    // The arrow's picture tells only the side of the balanced strategy. How far the strategy lies
    // from it shows in the arrow's place.
    const Animation arrow = strategy < kBalancedStrategy   ? ANIMATION_BACKWARDS
                            : strategy > kBalancedStrategy ? ANIMATION_FORWARDS
                                                           : ANIMATION_STEADY;
    // Splits the pitch into equal steps, one for each strategy. With a width of 100 and five
    // strategies, strategy 3 would stand at 60 less the inset, so 50 from the left.
    CScMenuUtility::DrawBoundAni(movedBy(pitch, strategy * pitch.w / kStrategyCount - kInset, 0),
                                 arrow, RES_PZX_RACE_MAIN, true);
}

// Draws from the tactics it is given and reads only the team from the pre-match area, so the
// setting screen can show unconfirmed values and the view the confirmed ones.
void drawTactics(Tactics tactics) {
    const MenuSprites sprites(RES_PZX_RACE_MAIN);
    const MenuLayout layout(sprites, FRAME_STRATEGY);
    const int team = CScProtocol::instance().m_preMatch.team.user;
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_STRATEGY_PANEL), BOX_STYLE_SCREEN);
    CScMenuUtility::DrawMyBox(layout.box(BOX_PITCH_PANEL), BOX_STYLE_INSET);
    layout.draw();
    CScMenuUtility::DrawBoundLeftUpFrame(layout.box(BOX_OWN_FLAG), FRAME_FIRST_LARGE_FLAG + team,
                                         RES_PZX_RACE_FLAG);
    CScCommonUI::DrawCountryWord(team, layout.box(BOX_OWN_CODE));

    const TGXRECT pitch = layout.box(BOX_FORMATION_PICTURE);
    // The formation and the strategy serve as offsets from the first frame of each series, here
    // and below, so both have to be in range before they are drawn.
    CScMenuUtility::DrawBoundFrame(pitch, FRAME_FIRST_FORMATION_PICTURE + tactics.formationIndex,
                                   sprites);
    drawStrategyArrow(pitch, tactics.strategy);
    sprites.draw(FRAME_FIRST_GAUGE + tactics.strategy);
    CScMenuUtility::DrawBoundFrame(layout.box(BOX_FORMATION_VALUE),
                                   FRAME_FIRST_FORMATION_NAME + tactics.formationIndex, sprites);
    CScMenuUtility::DrawBoundFrame(layout.box(BOX_STRATEGY_VALUE),
                                   FRAME_FIRST_STRATEGY_NAME + tactics.strategy, sprites);
}

}  // namespace

void CScCommonUI::INIT_HANDLER_STRATEGY_SETTING() {
    CScProtocol& protocol = CScProtocol::instance();
    openMatchScreen(MenuState::STRATEGY_SETTING);
    mountValueRows(VALUE_ROW_COUNT);
    // Loaded at each opening, so edits that were left with back do not reappear.
    protocol.m_preMatchScreens.workingTactics = protocol.m_preMatch.tacticsOf(kUserTeam);
}

void CScCommonUI::EVENT_HANDLER_STRATEGY_SETTING() {
    Tactics& working = CScProtocol::instance().m_preMatchScreens.workingTactics;
    const int key = takeKey();
    // The answer names the row the cursor stood on before an up or down key moved it. The step is
    // then 0, so the wrapping below leaves that row's value as it was.
    const ValueRowAction action = keyValueRows(key);
    if (action.row == ROW_FORMATION) {
        // Wraps at both ends: left from formation 0 leads to the last one, and right from the last
        // one to 0.
        working.formationIndex = Mod(working.formationIndex + action.step, kFormations.size());
    } else if (action.row == ROW_STRATEGY) {
        working.strategy = Mod(working.strategy + action.step, kStrategyCount);
    } else if (action.confirmed) {
        // Reached only on the confirm row, as the two branches above take the value rows, for
        // which `confirmed` is never set.
        confirmTactics(working);
    }
    if (action.confirmed || key == MC_KEY_BACK) {
        handTacticsToMatch();
        leaveScreen();
    }
}

void CScCommonUI::Native_Draw_StategySetting(int row) {
    drawTactics(CScProtocol::instance().m_preMatchScreens.workingTactics);
    // The rows take their boxes by counting on from the formation's, so the strategy's box number
    // has to follow it directly, in the order of `Row`.
    drawValueRows(MenuLayout(RES_PZX_RACE_MAIN, FRAME_STRATEGY), BOX_FORMATION_VALUE,
                  BOX_CONFIRM_TACTICS, row);
}

void CScCommonUI::INIT_HANDLE_STRATEGY_CHK() {
    CScProtocol& protocol = CScProtocol::instance();
    openMatchScreen(MenuState::STRATEGY_CHK, false);
    mountValueRows(VALUE_ROW_COUNT);
    protocol.m_preMatchScreens.shownTactics = protocol.m_preMatch.tacticsOf(kUserTeam);
}

void CScCommonUI::EVENT_HANDLE_STRATEGY_CHK() {
    const int key = takeKey();
    // Select leaves just as back does. Nothing was changed, so no tactics are handed to the match.
    if (key == MC_KEY_SELECT || key == MC_KEY_BACK) {
        leaveScreen();
    }
}

void CScCommonUI::DRAW_HANDLE_STRATEGY_CHK(int /*row*/) {
    drawTactics(CScProtocol::instance().m_preMatchScreens.shownTactics);
    // Takes away the areas of the screen before and adds none, so a touch cannot set off an arrow
    // that is no longer there.
    CBBGTouchMgr::instance().ClearAllTouchRect();
}
