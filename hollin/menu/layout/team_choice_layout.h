// "raceMain.pzx": the grid of flags, and the screen on which one team is chosen from it.
#pragma once

namespace TeamChoiceArt {

enum Frame : int {
    FRAME_FLAG_GRID = 0,           ///< The pre-match team selection, whose box places the grid.
    FRAME_FIRST_FLAG_CURSOR = 72,  ///< Of three, centred on their origin.
    FRAME_FIRST_AREA_NAME = 129,
    FRAME_TEAM_CHOICE = 147,
    FRAME_AREA_ARROWS = 186,
    FRAME_AREA_WITHOUT_ARROWS = 187,
};

enum FlagGridBox : int {
    BOX_FIRST_FLAG_CELL = 17,
};

enum Box : int {
    BOX_AREA_NAME = 0,
    BOX_TEAM_INSET = 6,
    BOX_FIRST_RATING = 7,  ///< Of four.
    BOX_TEAM_FORMATION = 11,
    BOX_TEAM_KIT = 12,
    BOX_TEAM_FLAG = 13,
    BOX_TEAM_NAME = 14,
    BOX_TEAM_CHOICE_PANEL = 15,
};

enum Touch : int {
    TOUCH_PREVIOUS_AREA = 0,
    TOUCH_NEXT_AREA = 1,
};

}  // namespace TeamChoiceArt
