// The tables from which the careers' stories are told.
#pragma once

/// A condition is three columns: an `eCareerValue` or a `SeasonSubject`, a comparator and a value.
inline constexpr int kConditionsPerRow = 4;
inline constexpr int kConditionColumns = 3;

enum ConditionSubject : int {
    SUBJECT_OFF = -1,  ///< As the first subject it switches its row off; otherwise it holds.
    SUBJECT_NONE = 0,
};

/// Up to the runs of wins and losses the season's subjects are those of my league.
enum SeasonSubject : int {
    SEASON_TEAMWORK = 9,
    SEASON_FAME = 10,
    SEASON_LAST_POINTS = 11,
};

enum EventComparator : int {
    EVENT_EQUAL = 1,
    EVENT_GREATER = 2,
    EVENT_LESS = 3,
    EVENT_UNEQUAL = 4,
};

/// A row is an event, and the index of its repeat counter.
enum EventColumn : int {
    EVENT_COLUMN_LIMIT = 0,  ///< 0 for none.
    EVENT_COLUMN_PREREQUISITE = 1,
    EVENT_COLUMN_CONDITIONS = 2,
    EVENT_COLUMN_SCRIPT = 14,
    EVENT_COLUMN_KEEPS_COUNT = 15,  ///< With 0 the counter is cleared at each new year.
};

inline constexpr int kNoEvent = -1;
inline constexpr int kSelectorScriptColumn = 12;

/// A script is sixteen steps and then a follow-up for each choice, all of them an opcode and an
/// argument. A script without a choice has the first follow-up.
inline constexpr int kFollowUpColumn = 32;
inline constexpr int kMostChoices = 3;
/// In the row after an ending's script.
inline constexpr int kEndingTextColumn = 1;
inline constexpr int kEndingBonusColumn = 3;

enum StepOpcode : int {
    STEP_NONE = -1,
    STEP_END = 0,
    STEP_BACKGROUND = 1,
    STEP_LEFT_PORTRAIT = 2,
    STEP_RIGHT_PORTRAIT = 3,
    STEP_RIGHT_LINE = 4,
    STEP_LEFT_LINE = 5,
    STEP_NARRATION = 6,
    STEP_CHOICE = 7,
    STEP_PAYDAY = 8,
    STEP_SELECTOR = 9,
    STEP_G_POINTS = 10,
    STEP_ENDING_ROLL = 11,
};

enum FollowUp : int {
    FOLLOW_NEXT_EVENT = -1,  ///< As does any other value.
    FOLLOW_HUB = 0,
    FOLLOW_SCRIPT = 1,
    FOLLOW_REWARD = 2,
};

inline constexpr int kNoPicture = -1;
/// Lines from this id on are in the second dialogue table.
inline constexpr int kSecondDialogueId = 1000;

/// A reward is four pairs of a kind and a value, and a nickname.
inline constexpr int kRewardPairs = 4;
inline constexpr int kRewardNicknameColumn = 8;

enum PlayerReward : int {
    REWARD_POPULARITY = 1,
    REWARD_MONEY = 2,  ///< Not in thousands.
    REWARD_G_POINTS = 3,
    REWARD_MORALE = 4,
    REWARD_COLD = 5,
    REWARD_FOOD_POISONING = 6,
    REWARD_INJURY = 7,
    REWARD_NICKNAME = 8,
};

enum TeamReward : int {
    TEAM_REWARD_TEAMWORK = 0,
    TEAM_REWARD_FAME = 1,
    TEAM_REWARD_MONEY = 2,
    TEAM_REWARD_MORALE = 3,
};

/// A character is a column of the table of speakers, whose rows are its portraits.
inline constexpr int kSpeakerCount = 18;
inline constexpr int kPortraitsPerSpeaker = 7;

/// The scripts that the game starts by itself, or treats in a way of their own.
enum MyLeagueScript : int {
    SCRIPT_PLAYER_YEAR_END = 22,
    ENDING_RELEASED = 236,
    ENDING_JOURNEYMAN = 238,
    ENDING_COACH = 240,
    ENDING_STAR = 242,
    ENDING_LEGEND = 244,
    ENDING_PLAYER_INJURED = 246,
    ENDING_PLAYER_ILL = 248,
};

enum SeasonScript : int {
    SCRIPT_TEAM_YEAR_END = 30,
    ENDING_RESPECTED = 145,
    ENDING_RENOWNED = 147,
    ENDING_IMMORTAL = 149,
    ENDING_TEAM_INJURED = 151,
    ENDING_TEAM_ILL = 153,
    ENDING_DISMISSED = 155,
    SCRIPT_GOAL_REACHED = 172,
    SCRIPT_GOAL_MISSED = 173,
};

inline constexpr int kNoEnding = -1;
