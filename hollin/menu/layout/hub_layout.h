// The base on which both careers build their hubs.
#pragma once

namespace HubArt {

/// Of "mylmain.pzx".
enum Frame : int {
    FRAME_HUB = 24,
    FRAME_MORALE_COLUMN = 25,
    FRAME_PLAYER_STATE_LABELS = 171,
    FRAME_TEAM_STATE_LABELS = 172,
    FRAME_PLAYER_FIGURE_LABELS = 195,
    FRAME_TEAM_FIGURE_LABELS = 196,
    FRAME_COLD = 215,
    FRAME_FOOD_POISONING = 216,
    FRAME_INJURY = 217,
};

/// Of `FRAME_HUB`.
enum Box : int {
    BOX_MORALE = 0,
    BOX_SCENE = 1,
    BOX_NAME = 2,
    BOX_SUBTITLE = 3,  ///< The player's nickname, or the season's goal.
    BOX_YEAR = 4,
    BOX_SALARY = 5,  ///< In the season: teamwork.
    BOX_RENOWN = 6,
    BOX_MONEY = 7,
    BOX_G_POINTS = 8,
    BOX_PANEL = 9,
    BOX_FIRST_AILMENT = 10,
};

enum Scene : int {
    FRAME_STADIUM = 0,       ///< Of "EventBaseStadium.pzx"; the others are of "mylEventBase.pzx".
    FRAME_FLOODLIGHTS = 12,  ///< From the screen's left edge, at the height of the stadium's top.
    FRAME_OFFICE = 13,
    FRAME_YEAR_PLACES = 14,  ///< The next-year screen; it flickers with the frame after it.
};

/// Of `FRAME_YEAR_PLACES`.
enum YearBox : int {
    BOX_YEAR_STADIUM = 0,
    BOX_YEAR_TENS = 1,
    BOX_YEAR_UNITS = 2,
    BOX_YEAR_WORD = 3,
    BOX_YEAR_WINDOW = 4,  ///< Through which the digits roll.
};

}  // namespace HubArt
