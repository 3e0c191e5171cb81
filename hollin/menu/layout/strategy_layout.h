// "raceMain.pzx": the strategy screens.
#pragma once

namespace StrategyArt {

/// Add the formation's index or the strategy. A gauge is drawn at the menu centre; the others are
/// centred on their origin.
enum Frame : int {
    FRAME_STRATEGY = 21,
    FRAME_FIRST_GAUGE = 25,
    FRAME_FIRST_FORMATION_PICTURE = 49,
    FRAME_FIRST_FORMATION_NAME = 106,
    FRAME_FIRST_STRATEGY_NAME = 112,
};

enum Animation : int {
    ANIMATION_FORWARDS = 0,
    ANIMATION_STEADY = 1,
    ANIMATION_BACKWARDS = 2,
};

enum Box : int {
    BOX_OWN_FLAG = 0,
    BOX_OWN_CODE = 1,
    BOX_STRATEGY_PANEL = 2,
    BOX_FORMATION_VALUE = 4,
    BOX_STRATEGY_VALUE = 5,
    BOX_CONFIRM_TACTICS = 7,
    BOX_FORMATION_PICTURE = 8,
    BOX_PITCH_PANEL = 9,
};

}  // namespace StrategyArt
