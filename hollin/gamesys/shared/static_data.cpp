/*
 * Moves the menus between states in two steps: `RESERVE_STATE_` notes the target and the state
 * being left, and `GET_RESERVE_STATE_` makes the target current and asks for its initialisation.
 * The balance table and the match records lie beside them as static data, so `reset` has to put
 * them back by hand.
 */
#include "hollin/gamesys/shared/static_data.h"

#include <algorithm>

#include "hollin/gamesys/input/touch_manager.h"

void CSStatic::RESERVE_STATE_(int state) {
    PREV_RESERVED_STATE_ = MENU_STATE_;
    RESERVED_STATE_ = state;
    if (CBBGTouchMgr* touch = CBBGTouchMgr::instanceOrNull()) {
        touch->forgetTouched();
        touch->ClearAllTouchRect();
    }
}

void CSStatic::GET_RESERVE_STATE_() {
    MENU_STATE_ = RESERVED_STATE_;
    RESERVED_STATE_ = MenuState::NONE;
    REQUIRE_INIT_ = true;
}

MenuStatePosition CSStatic::GET_STATE_POS_(int state) {
    using namespace MenuState;
    constexpr Range kPreMatch = {START, STRATEGY_CHK};
    constexpr Range kOwnScreens[] = {{MAIN_LOGO, MAIN_TITLE},
                                     {MAIN_MAINMENU, MAIN_MAINMENU},
                                     {MAIN_GIFT, MAIN_LOADING_TIP},
                                     {MAIN_EDITPLAYER, MAIN_TROPHY},
                                     {PAVLOD_UPLOAD, MAIN_LAST}};
    // Tested before the pre-match range, so a state in both would count as a menu.
    for (const Range& range : kOwnScreens) {
        if (range.contains(state)) {
            return STATE_POS_MENU;
        }
    }
    return kPreMatch.contains(state) ? STATE_POS_PRE_MATCH : STATE_POS_SUB_MENU;
}

void CSStatic::setBalance(int difficulty) {
    constexpr int kUserAdvantage[] = {25, 8, -8};
    // The first entry, 25, gives the user's four abilities 125 per cent and the opponent's 75; the
    // last, -8, gives 92 and 108.
    const int advantage =
        kUserAdvantage[std::clamp<int>(difficulty, DIFFICULTY_EASY, DIFFICULTY_HARD)];
    const auto opponent = m_sBalTbl.begin() + kBalancedAbilities;
    std::fill(m_sBalTbl.begin(), opponent, 100 + advantage);
    std::fill(opponent, m_sBalTbl.end(), 100 - advantage);
}

void CSStatic::reset() {
    MENU_STATE_ = MenuState::MAIN_LOGO;
    // Already a reservation, so applying it runs the logo's initialisation.
    RESERVED_STATE_ = MenuState::MAIN_LOGO;
    PREV_RESERVED_STATE_ = MenuState::NONE;
    REQUIRE_INIT_ = false;
    nRsvKey = 0;
    m_bTouchPhone = false;
    m_sBalTbl = {};
    SGameDataSet = {};
    SGameReturnSet = {};
    SGameReturnMy = {};
}
