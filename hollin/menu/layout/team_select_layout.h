// "raceMain.pzx": the choice of both teams of an exhibition. Its grid of flags is that of
// team_choice_layout.h.
#pragma once

namespace TeamSelectArt {

enum Frame : int {
    FRAME_TEAM_SELECT = 0,
    FRAME_FIRST_OPPONENT_CURSOR = 1,  ///< Of three, centred on their origin.
    FRAME_USER_TAG = 77,
};

/// Where there is a pair, the user's comes first.
enum Box : int {
    BOX_TEAM_PANELS = 0,
    BOX_AREA_TITLE = 2,
    BOX_RATINGS = 3,  ///< Four for each side.
    BOX_FORMATIONS = 11,
    BOX_KITS = 13,
    BOX_FLAGS = 15,
    BOX_NAMES = 18,
    BOX_FIRST_TAGS = 22,  ///< Of the grid's first flag.
    BOX_GRID_PANEL = 24,
};

}  // namespace TeamSelectArt
