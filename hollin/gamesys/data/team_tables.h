// The columns of the two tables that every part of the game reads.
#pragma once

/// "XlsTeam.zt1". After the two texts each column is one byte, and the match relies on that.
enum TeamColumn : int {
    TEAM_COLUMN_NAME = 0,
    TEAM_COLUMN_CODE = 1,      ///< Three capital letters.
    TEAM_COLUMN_HOME_KIT = 2,  ///< A kit is six columns: see `KitColumn`.
    TEAM_COLUMN_AWAY_KIT = 8,
    TEAM_COLUMN_KEEPER_KIT = 14,
    TEAM_COLUMN_FORMATION = 20,  ///< Four digits.
    TEAM_COLUMN_RATINGS = 24,    ///< Four values of 0 to 100.
    TEAM_COLUMN_SPARE = 28,
    TEAM_COLUMN_EXTRA = 29,
    TEAM_COLUMN_COUNT = 30,
};

/// From the first column of a kit. Colours count from 1.
enum KitColumn : int {
    KIT_SHIRT_LOOK = 0,
    KIT_SHORTS_LOOK = 1,
    KIT_SOCKS_LOOK = 2,
    KIT_SHIRT_COLOUR = 3,
    KIT_SHORTS_COLOUR = 4,
    KIT_SOCKS_COLOUR = 5,
    KIT_COLUMN_COUNT = 6,
};

inline constexpr int kTeamNameBytes = 15;
inline constexpr int kTeamCodeBytes = 4;

/// "XlsPlayer.zt1". The abilities are two bytes each and the next five columns one; the match
/// relies on that.
enum PlayerColumn : int {
    PLAYER_COLUMN_NAME = 0,
    PLAYER_COLUMN_KICKING = 1,
    PLAYER_COLUMN_SPEED = 2,
    PLAYER_COLUMN_TECHNIQUE = 3,
    PLAYER_COLUMN_STAMINA = 4,
    PLAYER_COLUMN_LINE = 5,
    PLAYER_COLUMN_HEAD = 6,
    PLAYER_COLUMN_SPARE = 7,
    PLAYER_COLUMN_HEAD_COLOUR = 8,
    PLAYER_COLUMN_SKIN_COLOUR = 9,
    PLAYER_COLUMN_GOALS = 10,
    PLAYER_COLUMN_ASSISTS = 11,
    PLAYER_COLUMN_COUNT = 12,
};

inline constexpr int kPlayerNameBytes = 15;

enum PlayerLine : int {
    LINE_KEEPER = 0,
    LINE_DEFENCE = 1,
    LINE_MIDFIELD = 2,
    LINE_ATTACK = 3,
};
