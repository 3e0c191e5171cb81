// "raceMain.pzx": the list of missions. A cell's frame has its origin at the centre.
#pragma once

namespace MissionArt {

enum Frame : int {
    FRAME_MISSIONS = 610,
    FRAME_LOCKED_CELL = 611,
    FRAME_OPEN_CELL = 612,
    FRAME_CLEARED_CELL = 613,
    FRAME_CELL_CURSOR = 614,  ///< Two, shown in turn.
};

/// Where there are two, the user's comes first.
enum Box : int {
    MISSIONS_PANEL = 0,
    MISSIONS_LIST = 1,
    MISSIONS_FIRST_CELL = 2,
    MISSIONS_FIRST_NUMBER = 3,
    MISSIONS_TITLE = 4,
    MISSIONS_STORY = 5,
    MISSIONS_FLAGS = 6,
    MISSIONS_CODES = 8,
    MISSIONS_GOALS = 10,
    MISSIONS_MINUTE = 12,
    MISSIONS_REWARDS = 13,
    MISSIONS_LAST_REWARD = 17,
};

enum Touch : int {
    TOUCH_ROW_UP = 0,
    TOUCH_ROW_DOWN = 1,
};

inline constexpr int kCellGap = 8;

}  // namespace MissionArt
