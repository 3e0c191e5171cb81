// The pictures around a level: its buttons, the pause overlay and the result panel.
#pragma once

/// `IMAGE_HUD_BUTTONS` (restart) and `IMAGE_HUD_BUTTONS_EN` (pause). Their offsets place them.
enum HudButtonQuad : int {
    HUD_BUTTON_QUAD_UP = 0,
    HUD_BUTTON_QUAD_DOWN = 1,
};

/// `IMAGE_MENU_PAUSE`
enum PauseQuad : int {
    PAUSE_QUAD_TOP_BAR = 0,
};

/// `IMAGE_MENU_RESULT`. A marker is never drawn: its offset is where an element's centre goes.
enum ResultQuad : int {
    RESULT_MARKER_STAR_1 = 0,
    RESULT_MARKER_STAR_2 = 1,
    RESULT_MARKER_STAR_3 = 2,
    RESULT_MARKER_PASS_TEXT = 3,
    RESULT_MARKER_SEPARATOR = 4,
    RESULT_MARKER_DATA_TITLE = 5,
    RESULT_MARKER_DATA_VALUE = 6,
    RESULT_MARKER_FINAL_TITLE = 7,
    RESULT_MARKER_SCORE = 8,
    RESULT_MARKER_QUIT_BUTTON = 9,
    RESULT_MARKER_NEXT_BUTTON = 10,
    RESULT_MARKER_RESTART_BUTTON = 11,
    RESULT_MARKER_NEW_BEST = 12,
    RESULT_QUAD_STAR_FILLED = 13,
    RESULT_QUAD_STAR_EMPTY = 14,
    RESULT_QUAD_SEPARATOR = 15,
};

/// `IMAGE_MENU_RESULT_EN`
enum ResultStampQuad : int {
    RESULT_STAMP_QUAD_NEW_BEST = 0,
};

/// `IMAGE_CONFETTI` holds one looped flutter for each colour, one after the other.
inline constexpr int kConfettiColorCount = 3;
inline constexpr int kConfettiFramesPerColor = 9;
