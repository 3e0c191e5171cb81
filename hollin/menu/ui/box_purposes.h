// Why a message box was opened. A code means something only to the screen that reads the answer,
// so different screens use the same numbers for different things.
#pragma once

namespace Purpose {

enum MainMenu : int {
    MY_LEAGUE_NEW_OR_CONTINUE = 0,
    MY_LEAGUE_OVERWRITE = 1,
    MY_LEAGUE_NO_DATA = 2,
    SEASON_NEW_OR_CONTINUE = 23,
    SEASON_OVERWRITE = 24,
    SEASON_NO_DATA = 25,
    CUP_NEW_OR_CONTINUE = 32,
    CUP_OVERWRITE = 33,
    CUP_NO_DATA = 34,
    TUTORIAL_OFFER = 43,
    TUTORIAL_DECLINED = 71,
    /// Yes to either of these, when another screen has left its box open, ends the application.
    FIRST_EXIT_QUESTION = 72,
    SECOND_EXIT_QUESTION = 73,
};

enum Options : int {
    BACKUP_QUESTION = 81,
    RESTORE_QUESTION = 82,
    TUTORIAL_REPLAY = 1244,
    BACKUP_OR_RESTORE = 1277,
    BACKUP_ONLY = 1278,
    ONLINE_SERVICES = 1279,  ///< Row 5: the rankings and gifts, or the save data on the server.
    RANKINGS_OR_GIFT = 1280,
};

enum PreMatch : int {
    APPLY_LINE_UP = 36,
    LEGEND_INSTRUCTION = 47,
    LEGEND_SUBSTITUTION = 48,
    LEGEND_TRANSFERRED = 49,
    NAME_ENTRY = 52,
    PLAYER_UPGRADE = 57,
    NAMES_SAVED = 71,
    NAMES_RESET_DONE = 72,
    NAMES_RESET = 86,
    ACE_UNLOCK = 71,
    ACE_TOO_DEAR = 72,
    ACE_UNLOCKED = 73,
};

/// What the boxes of the first layer themselves open on the second.
enum RaisedByBox : int {
    SKILL_TOO_DEAR = 2,
    SKILL_NOTICE = 75,
    UPGRADE_DONE = 2,
    UPGRADE_TOO_DEAR = 3,
    ENTRY_EMPTY = 1234,
};

enum BothCareers : int {
    CAREER_NOTICE = 4,
    ACTION_REFUSED = 21,
    COST_QUESTION = 79,
};

enum MyLeague : int {
    CREATION_GUIDE = 3,
    NAME_MISSING = 4,
    ITEM_WORN_ALREADY = 8,
    BUY_QUESTION = 10,
    ITEM_PURCHASED = 11,
    NOT_ENOUGH_MONEY = 12,
    ITEM_NOTICE = 13,
    ITEM_LOCKED = 14,
    ITEM_HELD_ALREADY = 15,
    NO_FREE_SLOT = 16,
    TRAINING_RESULT = 17,
    ACTIVITY_RESULT = 18,  ///< Also an event's reward.
    JUDGEMENT = 19,
    AILMENT_NOTICE = 20,  ///< Also an event's nickname.
    SUPER_SHOT_LIST = 55,
    ABILITY_WARNING = 56,
    NICKNAME_EARNED = 75,
    SKILL_ACQUIRED = 77,
    HUB_NOTICE = 85,
};

enum Season : int {
    SEASON_GUIDE = 26,
    SHOP_CHOICE = 27,
    TEAM_AILMENT_EVENT = 29,
    TEAM_TRAINING_RESULT = 30,
    TEAM_ACTIVITY_RESULT = 31,  ///< Also an event's reward.
    LEGEND_GUIDE = 46,
    LEGEND_RECRUITED_ALREADY = 50,
    TEAM_JUDGEMENT = 71,
    SEASON_COMPLETE = 72,
    SEASON_GOAL = 73,
    TEAM_BUY_QUESTION = 75,
    TEAM_AILMENT_NOTICE = 78,
    TEAM_ABILITY_WARNING = 1111,
    TEAM_SHOP_NOTICE = 7777,
};

enum Events : int {
    SALARY = 22,
    EXPENDITURE = 28,
    G_POINT_REWARD = 63,
    GAME_OVER = 71,
    REGISTER_LEGEND = 72,
    ENDING_BONUS = 73,
    LEGEND_REGISTERED = 74,
};

enum Competitions : int {
    LEAGUE_TEAMS = 6,
    LEAGUE_WON_BY_OTHERS = 7,
    CUP_CHAMPION = 35,
    CUP_RUNNER_UP = 66,
    CUP_THIRD = 67,
    LEAGUE_CHAMPION = 71,
    LEAGUE_RUNNER_UP = 72,
    LEAGUE_THIRD = 73,
    PLACING_BONUS = 74,
    ANNOUNCEMENT = 84,
    CUP_PRIZE = 1111,
    MISSION_RETRY = 777,
    MISSION_LOCKED = 888,
};

enum Online : int {
    NET_WAIT = 38,
    RANKING_ID_ENTRY = 40,
    GROUP_ENTRY = 41,
    NET_MESSAGE = 42,
    NOTICES = 44,
    GIFTS_RECEIVED = 45,
    GIFT_SENT = 58,
    BACKUP_OVERWRITE = 59,
    BACKUP_DONE = 60,
    RESTORE_DONE = 61,
    GIFT_QUESTION = 71,
    GIFT_REFUSED = 72,
    RANKING_QUESTION = 9090,
};

}  // namespace Purpose
