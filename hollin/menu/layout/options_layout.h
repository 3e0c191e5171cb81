// "Main_SubMenu.pzx": the options and the help.
#pragma once

namespace OptionsArt {

/// The origin of a highlight, an arrow or a value is its corner.
enum Frame : int {
    FRAME_OPTIONS = 0,
    FRAME_HIGHLIGHT_DIRECTION_HOLD = 1,
    FRAME_HIGHLIGHT_MUSIC = 2,
    FRAME_HIGHLIGHT_SPEED = 3,
    FRAME_HIGHLIGHT_VIBRATION = 4,
    FRAME_HIGHLIGHT_ONLINE = 5,
    FRAME_HIGHLIGHT_TROPHIES = 6,
    FRAME_HIGHLIGHT_TUTORIAL = 7,
    FRAME_VALUE_ARROWS = 8,           ///< And the next.
    FRAME_FIRST_DIRECTION_HOLD = 10,  ///< Of two.
    FRAME_LEVEL_ONE = 13,             ///< Up to five.
    FRAME_VALUE_ON = 18,
    FRAME_VALUE_OFF = 19,
    FRAME_MATCH_OPTIONS = 49,
    FRAME_HIGHLIGHT_EFFECTS = 72,
    FRAME_LEVEL_ZERO = 73,
    FRAME_HELP = 83,
    FRAME_OPTIONS_LAST_ROWS = 84,
    FRAME_FIRST_TOPIC_HEADING = 350,  ///< One for each topic of the help.
    FRAME_HEADING_KEYBOARD = 359,
    FRAME_HEADING_ABOUT = 360,
};

/// Of both frames of options. Their touch boxes are the rows, and then a left and a right arrow for
/// each setting.
enum OptionsBox : int {
    BOX_OPTIONS_PANEL = 0,
    BOX_DIRECTION_HOLD = 1,
    BOX_MUSIC = 2,
    BOX_SPEED = 3,
    BOX_VIBRATION = 4,
    BOX_EFFECTS = 5,
    BOX_FIRST_OPTION_ROW = 6,
};

enum HelpTouch : int {
    TOUCH_HELP_PREVIOUS = 0,
    TOUCH_HELP_NEXT = 1,
};

}  // namespace OptionsArt
