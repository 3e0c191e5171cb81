// "raceMain.pzx": a column of values that left and right change, above a confirm button.
#pragma once

namespace ValueRowArt {

/// Centred on their origin. What is focused blinks between two frames.
enum Frame : int {
    FRAME_ROW_FOCUS = 16,
    FRAME_CONFIRM = 18,
    FRAME_CONFIRM_FOCUS = 19,
    FRAME_ARROWS_FOCUS = 104,
    FRAME_ARROWS = 400,
};

/// A layout has the button's touch box, and then these three for each row.
enum Touch : int {
    TOUCH_CONFIRM = 0,
    TOUCH_FIRST_LEFT = 1,
    TOUCH_FIRST_RIGHT = 2,
    TOUCH_FIRST_ROW = 3,
    TOUCHES_PER_ROW = 3,
};

}  // namespace ValueRowArt
