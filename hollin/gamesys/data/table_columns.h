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

enum SuperShotColumn : int {
    SUPER_SHOT_COLUMN_NAME = 1,
    SUPER_SHOT_COLUMN_POPULARITY = 2,
    SUPER_SHOT_COLUMN_SHOWN_VALUE = 3,
    SUPER_SHOT_COLUMN_TRAININGS = 4,
    SUPER_SHOT_COLUMN_G_COST = 5,  ///< Of one training, as are the next two.
    SUPER_SHOT_COLUMN_LEAST_MORALE_COST = 6,
    SUPER_SHOT_COLUMN_GREATEST_MORALE_COST = 7,
};
