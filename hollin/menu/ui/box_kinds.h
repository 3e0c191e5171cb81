// The kinds of message box, and their answers.
#pragma once

/// The numbers that are left out are reserved.
enum MessageBoxKind : int {
    MSGBOX_OK = 0,
    MSGBOX_YESNO = 1,
    MSGBOX_CHOICE2 = 2,  ///< "New" answers yes, and "Continue" no.
    MSGBOX_GUIDE = 3,
    MSGBOX_LEAGUE_TEAMS = 4,
    MSGBOX_TRAINING_RESULT = 5,
    MSGBOX_EVENT_RESULT = 6,
    MSGBOX_JUDGE_RESULT = 7,
    MSGBOX_TEAM_RESULT = 9,
    MSGBOX_GUIDE_B = 10,
    MSGBOX_ITEM_CHOICE = 11,  ///< Answers an `ItemChoice`.
    MSGBOX_TEAM_EVENT_RESULT = 12,
    MSGBOX_TEAM_JUDGE_RESULT = 13,
    MSGBOX_NET_WAIT = 14,  ///< Answers a `NetWaitResult`.
    MSGBOX_INPUT_ID = 15,  ///< This and the next leave their text in `CGsAutomata`.
    MSGBOX_INPUT_GROUP = 16,
    MSGBOX_NOTICE = 17,      ///< Answers `MSGBOX_NOTICE_READ`.
    MSGBOX_INPUT_NAME = 18,  ///< Answers a `NameEntryResult`.
    MSGBOX_ITEM_RESULT = 19,
    MSGBOX_MISSION_RETRY = 22,
    MSGBOX_ACE_SKILL = 23,  ///< Answers the skill that has been trained.
    MSGBOX_SKILL_EQUIP = 24,
    MSGBOX_PLAYER_UPGRADE = 25,
};

enum MessageBoxResult : int {
    MSGBOX_RESULT_BACK = -10,
    MSGBOX_RESULT_NONE = -9,
    MSGBOX_RESULT_CLOSED = -8,  ///< A message has been acknowledged, or an entry confirmed.
    MSGBOX_RESULT_YES = -7,
    MSGBOX_RESULT_NO = -6,
    MSGBOX_NOTICE_READ = 0,
};

enum ItemChoice : int {
    ITEM_CHOICE_MONEY_SHOP = 0,
    ITEM_CHOICE_G_POINT_SHOP = 1,
};

enum NetWaitResult : int {
    NET_WAIT_FINISHED = 0,
    NET_WAIT_ERROR = 1,
    NET_WAIT_NOTICES = 2,
    NET_WAIT_GIFTS = 3,
    NET_WAIT_BACKUP_EXISTS = 4,
    NET_WAIT_NO_BACKUP = 5,
};

enum NameEntryResult : int {
    NAME_ENTRY_LEFT = 0,
    NAME_ENTRY_STORED = 1,
};
