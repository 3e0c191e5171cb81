/*
 * Answers which resources a menu state or a settings screen needs, as sets with one bit for each
 * handle. The sets and tables are constants put together by setOf. A menu state is looked up in a
 * list of ranges, and what its group needs is added to a set common to all menu states. A settings
 * screen is an index into a table of sets that are complete in themselves. Nothing is loaded here.
 */
#include "hollin/gamesys/data/resource_needs.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "hollin/gamesys/shared/menu_states.h"

namespace {

using namespace MenuState;

constexpr ResourceSet setOf(std::initializer_list<eResHandle> handles) {
    uint64_t bits = 0;
    for (const eResHandle handle : handles) {
        // Handles 0 and 3 give 1 | 8 = 9, and a handle listed twice changes nothing. The 64-bit
        // one is needed for handles from 31 up, and a handle must stay below 64.
        bits |= uint64_t{1} << handle;
    }
    return ResourceSet(bits);
}

// Added to the answer for every menu state, even one in no group, so the groups need not repeat
// these. Settings screens do not get it.
constexpr ResourceSet kEveryScreen =
    setOf({RES_PZX_RACE_ACE, RES_PZX_RACE_MAIN, RES_PZX_RACE_STADIUM, RES_PZX_RACE_UNI,
           RES_PZX_RACE_FONT, RES_PZX_RACE_FLAG, RES_PZX_BACKGROUND, RES_PZX_BOX, RES_XLS_PLAYER,
           RES_XLS_TEAM, RES_PZX_LOADING, RES_XLS_ACE_BASE, RES_XLS_UNI_SELECT});

constexpr ResourceSet kMainMenu = setOf(
    {RES_PZX_MAIN_SUBMENU, RES_PZX_MAIN_MENU, RES_STR_TIP_BAR, RES_PZX_TITLE, RES_PZX_MAIN_MENU_2});

constexpr ResourceSet kPreMatch =
    setOf({RES_PZX_MYL_MAIN, RES_PZX_MAIN_SUBMENU, RES_XLS_ITEM, RES_XLS_SEASON_LEGEND});

// Serves two separate ranges of states, so a change here reaches both.
constexpr ResourceSet kMyLeague =
    setOf({RES_PZX_MYL_MAIN,        RES_XLS_BASE,           RES_STR_BASE,
           RES_XLS_EVENT_CONDITION, RES_XLS_EVENT_LIST,     RES_XLS_EVENT_MATCH,
           RES_XLS_EVENT_REWARD,    RES_XLS_EVENT_INPUT,    RES_STR_EVENT_SCENARIO,
           RES_PZX_MYL_EVENT_BASE,  RES_PZX_MYL_EVENT_CHAR, RES_PZX_MYL_LOCKER_ICON,
           RES_PZX_MYL_ITEM,        RES_XLS_ITEM,           RES_PZX_MYL_TRAINING,
           RES_PZX_EVENT_STADIUM,   RES_MPL_EVENT_STADIUM,  RES_XLS_UNION_LIST,
           RES_XLS_CHAR_LIST,       RES_XLS_EVENT_SELECTOR, RES_XLS_SKILL_BASE,
           RES_XLS_NICK_CONDITION,  RES_XLS_SPECIAL_SKILL,  RES_STR_EVENT_SCENARIO_2});

// Shares its pictures with kMyLeague but has its own event tables, the RES_XLS_SEASON_EVENT ones.
// A resource added for both modes must be entered in both sets.
constexpr ResourceSet kSeason = setOf({RES_PZX_MYL_MAIN,
                                       RES_PZX_MYL_EVENT_BASE,
                                       RES_PZX_MYL_EVENT_CHAR,
                                       RES_PZX_MYL_LOCKER_ICON,
                                       RES_PZX_MYL_ITEM,
                                       RES_XLS_ITEM,
                                       RES_STR_SEASON_BASE,
                                       RES_XLS_SEASON_EVENT_CONDITION,
                                       RES_XLS_SEASON_EVENT_LIST,
                                       RES_XLS_SEASON_EVENT_MATCH,
                                       RES_XLS_SEASON_EVENT_REWARD,
                                       RES_XLS_SEASON_EVENT_INPUT,
                                       RES_STR_SEASON_EVENT_SCENARIO,
                                       RES_PZX_MYL_TRAINING,
                                       RES_XLS_SEASON_LEGEND,
                                       RES_PZX_EVENT_STADIUM,
                                       RES_MPL_EVENT_STADIUM,
                                       RES_XLS_UNION_LIST,
                                       RES_XLS_SEASON_ITEM,
                                       RES_XLS_SEASON_EVENT_SELECTOR,
                                       RES_XLS_SEASON_SUBJECT,
                                       RES_XLS_SEASON_CHAR_LIST});

constexpr ResourceSet kSideScreens =
    setOf({RES_PZX_MAIN_SUBMENU, RES_PZX_CUP_ICON, RES_STR_MAIN_HELP_TOUCH, RES_PZX_MAIN_MENU_2,
           RES_STR_MAIN_HELP_EX});

// Both ends of the range belong to it, which is how a group can consist of a single state.
struct ScreenGroup {
    Range states;
    ResourceSet resources;
};

// The first range that holds the state wins, so a range that overlaps an earlier one has no effect
// on the shared states. A new menu state outside all of these gets the common set alone.
constexpr ScreenGroup kScreenGroups[] = {
    {{MAIN_TITLE, MAIN_TITLE}, setOf({RES_PZX_TITLE})},
    {{MAIN_MAINMENU, MAIN_MAINMENU}, kMainMenu},
    {{START, STRATEGY_CHK}, kPreMatch},
    {{MYL_NEW, MYL_DIRECTOR_JUDGE}, kMyLeague},
    {{MYL_NEXT_YEAR, MYL_NEXT_YEAR}, kMyLeague},
    {{SEA_DESCRIPTION, SEA_DIRECTOR_JUDGE}, kSeason},
    {{SEA_COUNTRY_SELECT, SEA_NEXT_YEAR}, kSeason},
    {{CUP_NEW, CUP_END_RACE}, setOf({RES_PZX_MYL_MAIN, RES_PZX_CUP_ICON, RES_XLS_CUP_BASE})},
    {{DRA_START, DRA_RESULT}, setOf({RES_XLS_DRAMATIC_LIST})},
    {{MAIN_GIFT, MAIN_HELP}, kSideScreens},
    {{MAIN_TROPHY, MAIN_TROPHY}, kSideScreens},
    {{MAIN_EX_HELP, MAIN_EX_HELP}, kSideScreens},
    {{MAIN_LOADING_TIP, MAIN_LOADING_TIP}, setOf({RES_XLS_ITEM, RES_STR_LOADING_TIP})},
    {{NETWORK_FIRST, NETWORK_RANKING_CHECK}, setOf({RES_PZX_MAIN_SUBMENU})},
};

// The settings sets name even what kEveryScreen holds, such as RES_PZX_BACKGROUND, because nothing
// is added to them later.
constexpr ResourceSet kLineUpScreens =
    setOf({RES_PZX_RACE_MAIN, RES_PZX_RACE_FONT, RES_PZX_RACE_FLAG, RES_PZX_BACKGROUND,
           RES_XLS_PLAYER, RES_PZX_TITLE});

constexpr ResourceSet kHelpScreen = setOf({RES_PZX_MAIN_SUBMENU, RES_PZX_BACKGROUND, RES_PZX_TITLE,
                                           RES_STR_MAIN_HELP_TOUCH, RES_PZX_MAIN_MENU_2});

constexpr ResourceSet kStrategyScreens =
    setOf({RES_PZX_MAIN_SUBMENU, RES_PZX_RACE_MAIN, RES_PZX_RACE_FONT, RES_PZX_RACE_FLAG,
           RES_PZX_BACKGROUND, RES_XLS_TEAM, RES_PZX_TITLE});

constexpr ResourceSet kOptionsScreen =
    setOf({RES_PZX_MAIN_SUBMENU, RES_PZX_BACKGROUND, RES_PZX_TITLE});

// The position is the screen number, so the order matters: screens 0 and 4 share the line-up set,
// 2 and 5 the strategy set, while 1 is the help and 3 the options.
constexpr std::array<ResourceSet, 6> kSettingsScreens = {kLineUpScreens,   kHelpScreen,
                                                         kStrategyScreens, kOptionsScreen,
                                                         kLineUpScreens,   kStrategyScreens};

}  // namespace

ResourceSet resourcesOfMenuState(int state) {
    for (const ScreenGroup& group : kScreenGroups) {
        if (group.states.contains(state)) {
            // MAIN_TITLE, for example, gets the common set plus RES_PZX_TITLE.
            return kEveryScreen | group.resources;
        }
    }
    return kEveryScreen;
}

ResourceSet resourcesOfSettingsScreen(int screen) {
    // The cast turns a negative number into a huge one, so this single comparison rejects -1 as
    // well as 6, and both give an empty set.
    return static_cast<size_t>(screen) < kSettingsScreens.size() ? kSettingsScreens[screen]
                                                                 : ResourceSet();
}
