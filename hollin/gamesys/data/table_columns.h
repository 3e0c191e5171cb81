// The columns of the typed tables that several parts of the game read.
#pragma once

#include "hollin/gamesys/data/team_tables.h"

/// A team owns this many rows of the player table, from its own row times this number on.
inline constexpr int kPlayerRowsPerTeam = 20;

enum ItemColumn : int {
    ITEM_COLUMN_NAME = 0,
    ITEM_COLUMN_PRICE = 1,  ///< Thousands.
    ITEM_COLUMN_RAISED_ABILITY = 2,
    ITEM_COLUMN_RAISE = 3,
    ITEM_COLUMN_POPULARITY = 4,
    ITEM_COLUMN_UNLOCK = 5,
    ITEM_COLUMN_DESCRIPTION = 7,
    ITEM_COLUMN_LOCKED_TEXT = 8,
    ITEM_COLUMN_G_PRICE = 9,
    ITEM_COLUMN_CAPTION = 11,  ///< What a result box says when the item has helped.
};

/// "XlsAce_Base.zt1".
enum AceColumn : int {
    ACE_COLUMN_TITLE = 0,
    ACE_COLUMN_DESCRIPTION = 1,
};

/// "XlsBase.zt1", by the created footballer's type: his starting abilities in table order in the
/// first four columns, then the names of his looks.
enum BaseColumn : int {
    BASE_COLUMN_FACE = 4,
    BASE_COLUMN_TYPE = 5,
    BASE_COLUMN_HAIR = 6,
    BASE_COLUMN_SKIN = 7,
};

/// The legend of row r of "XlsSeason_Legend.zt1" has this id + r.
inline constexpr int kFirstLegendId = 1610;

/// That table begins with the `PlayerColumn`s.
enum LegendColumn : int {
    LEGEND_COLUMN_DESCRIPTION = 12,
    LEGEND_COLUMN_SECOND_TEXT = 13,
    LEGEND_COLUMN_PRICE = 14,  ///< G points.
    LEGEND_COLUMN_FAME = 15,   ///< What the team that signs him gains, as is the next.
    LEGEND_COLUMN_TEAMWORK = 16,
};

enum SuperShotColumn : int {
    SUPER_SHOT_COLUMN_NAME = 1,
    SUPER_SHOT_COLUMN_POPULARITY = 2,
    SUPER_SHOT_COLUMN_SHOWN_VALUE = 3,
    SUPER_SHOT_COLUMN_TRAININGS = 4,
    SUPER_SHOT_COLUMN_G_COST = 5,  ///< Of one training, as are the next two.
    SUPER_SHOT_COLUMN_LEAST_MORALE_COST = 6,
    SUPER_SHOT_COLUMN_GREATEST_MORALE_COST = 7,
};

/// "XlsCup_Base.zt1".
enum CupColumn : int {
    CUP_COLUMN_PRIZE = 1,
    CUP_COLUMN_LENGTH = 2,
    CUP_COLUMN_LEVEL = 4,
};

/// "XlsDramatic_List.zt1". Where there are two, the user's comes first.
enum MissionColumn : int {
    MISSION_COLUMN_TEAMS = 0,
    MISSION_COLUMN_GOALS = 2,
    MISSION_COLUMN_REWARDS = 4,  ///< For the first success, and from the 2nd, the 6th and the 11th.
    MISSION_COLUMN_SHOWN_MINUTE = 8,
    MISSION_COLUMN_STORY = 9,
    MISSION_COLUMN_DIFFICULTY = 10,
    MISSION_COLUMN_LENGTH = 11,
    MISSION_COLUMN_KITS = 12,
    MISSION_COLUMN_MINUTE = 13,
    MISSION_COLUMN_RESTART = 14,
    MISSION_COLUMN_RESTART_SIDE = 15,
    MISSION_COLUMN_KICKER = 16,
    MISSION_COLUMN_AIM = 17,
    MISSION_COLUMN_TITLE = 18,
    MISSION_COLUMN_STAMINA = 19,  ///< Per cent.
    MISSION_COLUMN_BALL_X = 21,
    MISSION_COLUMN_BALL_Y = 22,
};
