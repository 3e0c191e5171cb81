// Where a team's pictures are.
#pragma once

/// "raceFlag.pzx": add the team's id.
enum TeamFrame : int {
    FRAME_FIRST_SMALL_FLAG = 0,    ///< Centred on its origin.
    FRAME_FIRST_LARGE_FLAG = 106,  ///< This and the name have their origin at the corner.
    FRAME_FIRST_TEAM_NAME = 186,
};

/// "raceUni.pzx": add the colour. Both are drawn at the middle of the kit.
enum KitFrame : int {
    FRAME_SHIRTS = 0,
    FRAME_SHORTS = 12,
};
