// "cupicon.pzx": the carousel of the five cups. Every frame has its origin at the centre of its
// box.
#pragma once

namespace CupArt {

enum Frame : int {
    FRAME_CUP_PICTURES = 0,  ///< By cup kind.
    FRAME_LENGTH_MARKS = 88,
    FRAME_LEVEL_MARKS = 92,
    FRAME_CAROUSEL_ARROWS = 100,  ///< Two, shown in turn.
    FRAME_CAROUSEL = 143,
};

enum Box : int {
    CAROUSEL_CURRENT = 0,
    CAROUSEL_NEXT = 1,
    CAROUSEL_WINDOW = 2,
    CAROUSEL_PANEL = 3,
    CAROUSEL_LENGTH = 7,
    CAROUSEL_LEVEL = 8,
    CAROUSEL_PRIZE = 9,
};

enum Touch : int {
    TOUCH_PREVIOUS_CUP = 0,
    TOUCH_THIS_CUP = 1,
    TOUCH_NEXT_CUP = 2,
};

}  // namespace CupArt
