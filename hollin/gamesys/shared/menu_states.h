// Every screen of the menus is a numbered state.
#pragma once

/// A state is written `MenuState::START` and travels as an `int`, since screen ids share its
/// numbers.
namespace MenuState {

enum Id : int {
    NONE = -1,

    MAIN_LOGO = 0,
    MAIN_TITLE = 1,
    MAIN_MAINMENU = 3,

    START = 4,
    TEAM_SELECT = 5,
    ACE_SELECT = 6,
    RACE_INFO = 7,
    RACE_SETTING = 8,
    MYENTRY_CHANGE = 9,
    OPPENTRY_INFO = 10,
    STRATEGY_SETTING = 11,
    MYTEAM_INFO = 12,
    STRATEGY_CHK = 13,

    MYL_NEW = 14,
    MYL_CONTINUE = 15,
    MYL_SELECT_POS = 16,
    MYL_COUNTRY_SELECT = 17,
    MYL_SET_MY = 18,
    MYL_LOCKER = 19,
    MYL_MYITEMNSKILL = 20,
    MYL_MYINFO = 21,
    MYL_MYRECORD = 22,
    MYL_TEAMRECORD = 23,
    MYL_SHOP_WEAR = 24,
    MYL_SHOP_VOLATILE = 25,
    MYL_SHOP_NONVOLATILE = 26,
    MYL_EVENTSCRIPT = 27,
    MYL_PRE_RACE = 28,
    MYL_DIRECTOR_JUDGE = 29,

    SEA_DESCRIPTION = 30,
    SEA_NEW = 31,
    SEA_CONTINUE = 32,
    SEA_LOCKER = 33,
    SEA_TEAMINFO = 34,
    SEA_PLAYEY_UPGRADE = 35,
    SEA_TEAMRECORD = 36,
    SEA_TEAMPLAYERRECORD = 37,
    SEA_MONEYITEM = 38,
    SEA_GPOINTITEAM = 39,
    SEA_BUYPLAYER = 40,
    SEA_SELLPLAYER = 41,
    SEA_EVENTSCRIPT = 42,
    SEA_PRE_RACE = 43,
    SEA_DIRECTOR_JUDGE = 44,

    CUP_NEW = 50,
    CUP_CONTINUE = 51,
    CUP_CUPSELECT = 52,
    CUP_TEAMSELECT = 53,
    CUP_PRE_RACE = 54,
    CUP_END_RACE = 55,

    DRA_START = 56,
    DRA_SELECT = 57,
    DRA_RESULT = 58,

    MAIN_GIFT = 59,
    MAIN_SPECIAL = 60,
    MAIN_RANKING = 61,
    MAIN_SETUP = 62,
    MAIN_HELP = 63,
    MAIN_LOADING_TIP = 64,

    NETWORK_FIRST = 65,  ///< Has the online screens' resources, but no screen.
    NETWORK_GIVE_GPOINT = 66,
    NETWORK_RANKING = 67,
    NETWORK_RANKING_CHECK = 68,

    MAIN_EDITPLAYER = 69,
    MAIN_TROPHY = 70,
    SEA_COUNTRY_SELECT = 71,
    SEA_NEXT_YEAR = 72,
    MYL_NEXT_YEAR = 73,
    PAVLOD_UPLOAD = 75,
    PAVLOD_DOWNLOAD = 76,
    MAIN_EX_HELP = 77,
    MAIN_LAST = 79,  ///< The last number kept for the menus' own screens.
};

/// Both ends belong to it.
struct Range {
    Id first = NONE;
    Id last = NONE;

    constexpr bool contains(int state) const { return state >= first && state <= last; }
};

}  // namespace MenuState

/// Who runs a menu state.
enum MenuStatePosition : int {
    STATE_POS_MENU = 0,
    STATE_POS_SUB_MENU = 1,
    STATE_POS_PRE_MATCH = 2,
};
