// "raceMain.pzx": the line-up screens, before a match and in its pause menu.
#pragma once

namespace LineUpArt {

/// Centred on their origin, unless they are layouts or say otherwise.
enum Frame : int {
    FRAME_USER_LIST = 30,
    FRAME_OPPONENT_LIST = 31,
    FRAME_FIRST_LINE_BADGE = 36,  ///< By `PlayerLine`.
    FRAME_ROW = 40,
    FRAME_FIRST_CONDITION = 41,
    FRAME_ROW_CURSOR = 46,  ///< Of two.
    /// By formation. The origin is the middle of the top, and box n is where slot n stands.
    FRAME_FIRST_SMALL_PITCH = 66,
    FRAME_SLOT_MARK = 75,  ///< Of two.
    FRAME_FIRST_PICK = 168,
    FRAME_FIRST_PLAIN_BADGE = 169,  ///< By `PlayerLine`, with the origin at the corner.
    FRAME_YELLOW_CARD = 173,
    FRAME_RED_CARD = 174,
    FRAME_SUBSTITUTIONS = 175,  ///< A layout, whose only box takes one of the next four.
    FRAME_NO_SUBSTITUTIONS_LEFT = 176,
    FRAME_COMING_ON = 180,
    FRAME_GOING_OFF = 181,
};

/// The cells are those of the list's first row.
enum Box : int {
    BOX_FIRST_PANEL = 0,
    BOX_LAST_PANEL = 3,
    CELL_BADGE = 4,
    CELL_NAME = 5,
    CELL_CONDITION = 6,
    BOX_FORMATION_DIGITS = 7,
    BOX_SMALL_PITCH = 8,
    BOX_STRATEGY_NAME = 9,
    BOX_FIRST_ABILITY = 10,  ///< Of four.
    BOX_CHART = 14,
    CELL_WHOLE_ROW = 15,
    BOX_GOALS = 16,
    BOX_ASSISTS = 17,
};

enum SubstitutionsBox : int {
    BOX_SUBSTITUTIONS_LEFT = 0,
};

enum Touch : int {
    TOUCH_UP = 0,
    TOUCH_DOWN = 1,
    TOUCH_FIRST_LIST_ROW = 2,
};

}  // namespace LineUpArt
