/*
 * Finds the sub-menu that a menu state belongs to, and makes it. CScMenuState asks subMenuOf first
 * and calls Create only if the answer differs from the sub-menu that is alive. The two halves
 * share nothing but the SubMenuId.
 */
#include "hollin/menu/state/sub_menu_factory.h"

#include "hollin/career/cup/cup_menu.h"
#include "hollin/career/missions/mission_menu.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/online/network_menu.h"

namespace {

using namespace MenuState;

struct SubMenuStates {
    Range states;
    SubMenuId id = SUB_MENU_RECENT;
};

// A range covers the states numbered between its two ends, both included, so a state inserted
// there joins that sub-menu. States outside all rows get no id, which leaves the living sub-menu
// in charge.
constexpr SubMenuStates kSubMenuStates[] = {
    {{MYL_NEW, MYL_SHOP_NONVOLATILE}, SUB_MENU_MY_LEAGUE},
    {{MYL_PRE_RACE, MYL_DIRECTOR_JUDGE}, SUB_MENU_MY_LEAGUE},
    {{MYL_NEXT_YEAR, MYL_NEXT_YEAR}, SUB_MENU_MY_LEAGUE},
    {{SEA_DESCRIPTION, SEA_DIRECTOR_JUDGE}, SUB_MENU_SEASON},
    {{SEA_COUNTRY_SELECT, SEA_NEXT_YEAR}, SUB_MENU_SEASON},
    {{CUP_NEW, CUP_END_RACE}, SUB_MENU_CUP},
    {{DRA_START, DRA_RESULT}, SUB_MENU_DRAMATIC},
    {{NETWORK_GIVE_GPOINT, NETWORK_RANKING_CHECK}, SUB_MENU_NETWORK},
};

}  // namespace

std::unique_ptr<CScSubMenuBase> CScSubMenuGameFactory::Create(int id) {
    // Stored before the object is made, so a constructor can already read it; ConstructSubMenuPtr
    // later compares against it.
    CScProtocol::instance().m_nSubMenuId = id;
    switch (id) {
        case SUB_MENU_RECENT:
            return std::make_unique<CScMenuRecent>();
        case SUB_MENU_MY_LEAGUE:
            return std::make_unique<CScMenuMyLeague>();
        case SUB_MENU_SEASON:
            return std::make_unique<CScMenuSeason>();
        case SUB_MENU_CUP:
            return std::make_unique<CScMenuCup>();
        case SUB_MENU_DRAMATIC:
            return std::make_unique<CScMenuDramatic>();
        case SUB_MENU_NETWORK:
            return std::make_unique<CScNetWork>();
        default:
            return nullptr;
    }
}

// The first matching row wins, so the ranges must not overlap. CUP_NEW, for example, gives
// SUB_MENU_CUP, which is 4.
std::optional<SubMenuId> subMenuOf(int state) {
    for (const SubMenuStates& row : kSubMenuStates) {
        if (row.states.contains(state)) {
            return row.id;
        }
    }
    return std::nullopt;
}
