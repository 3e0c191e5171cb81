// "box.pzx": the tiles of the framed panels, and the buttons of the message boxes.
#pragma once

/// Style s is the images 9 s to 9 s + 8. The light ones take black text, the dark ones white.
enum BoxStyle : int {
    BOX_STYLE_SCREEN = 0,  ///< Dark: the ground of a screen.
    BOX_STYLE_DIALOG = 1,  ///< Light: a message box.
    BOX_STYLE_WELL = 2,    ///< Dark: a field sunk into a screen.
    BOX_STYLE_PAPER = 3,   ///< Light: a field for running text.
    BOX_STYLE_FOCUS = 4,   ///< Dark, with a golden edge.
    BOX_STYLE_PITCH = 5,   ///< Green.
    BOX_STYLE_INSET = 6,   ///< Dark: a group of items within a screen.
};

namespace BoxArt {

/// The origin of each is its corner. A pointer is two frames, and surrounds its button.
enum Frame : int {
    FRAME_YES = 1,
    FRAME_NO = 2,
    FRAME_YES_SELECTED = 3,
    FRAME_NO_SELECTED = 4,
    FRAME_POINTER = 5,
    FRAME_OK = 7,
    FRAME_NEW = 11,
    FRAME_CONTINUE = 12,
    FRAME_NEW_SELECTED = 13,
    FRAME_CONTINUE_SELECTED = 14,
    FRAME_WIDE_POINTER = 15,
    FRAME_LEFT = 17,
    FRAME_RIGHT = 18,
    FRAME_LEFT_SELECTED = 19,
    FRAME_RIGHT_SELECTED = 20,
    FRAME_CONFIRM = 25,
    FRAME_CONFIRM_SELECTED = 26,
};

}  // namespace BoxArt
