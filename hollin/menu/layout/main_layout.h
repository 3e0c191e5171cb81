// The frames and boxes of the screens that the menu state draws itself.
#pragma once

namespace MainArt {

/// "title.pzx".
enum TitleFrame : int {
    FRAME_TITLE_PICTURE = 0,
    FRAME_TITLE_NAME = 1,
    FRAME_TITLE_PROMPT = 3,
};

/// "MainMenu.pzx". A first frame is followed by those of the other items or modes.
enum MainMenuFrame : int {
    FRAME_RING_BASE = 0,
    FRAME_RING_FRONT = 1,
    FRAME_FIRST_RING_BALL = 2,
    FRAME_FIRST_RING_LABEL = 8,
    FRAME_FIRST_MODE_WORD = 14,
    FRAME_FIRST_CHOSEN_MODE_WORD = 37,
    FRAME_FIRST_TURNING_BALL = 55,  ///< Three, growing as the ball nears the front.
    FRAME_FIRST_RING_LIST_BALL = 59,
    FRAME_MODE_LIST = 65,
    FRAME_MAIN_MENU_TOUCH = 76,
    FRAME_EXTRA_BALL = 100,  ///< Stands for `FRAME_EXTRA_BALL_PICTURE`.
};

/// "MainMenu_2.pzx".
enum SecondMainMenuFrame : int {
    FRAME_EXTRA_BALL_PICTURE = 1,
};

enum MainMenuAnimation : int {
    ANIMATION_MODE_ARROW_UP = 6,
    ANIMATION_MODE_ARROW_DOWN = 7,
    ANIMATION_RING = 12,
};

enum RingFrontBox : int {
    BOX_CHOSEN_MODE_CLIP = 1,
};

enum ModeListBox : int {
    BOX_MODE_ABOVE = 0,
    BOX_MODE_BELOW = 1,
    BOX_MODE_LIST_CLIP = 3,
};

enum MainMenuTouch : int {
    TOUCH_RING_OUTER_UPPER = 0,
    TOUCH_RING_INNER_UPPER = 1,
    TOUCH_RING_FRONT = 2,
    TOUCH_RING_INNER_LOWER = 3,
    TOUCH_RING_OUTER_LOWER = 4,
    TOUCH_MODE_SECOND_ABOVE = 6,
    TOUCH_MODE_FIRST_ABOVE = 7,
    TOUCH_MODE_FIRST_BELOW = 8,
    TOUCH_MODE_SECOND_BELOW = 9,
    TOUCH_MODE_THIRD_BELOW = 10,
    TOUCH_MODE_ARROW_UP = 11,
    TOUCH_MODE_ARROW_DOWN = 12,
};

/// "Loading.pzx".
enum LoadingTipFrame : int {
    FRAME_LOADING_TIP = 0,
    FRAME_FIRST_LOADING_STEP = 1,  ///< Of three.
};

enum LoadingTipBox : int {
    BOX_TIP_PANEL = 0,
    BOX_TIP_TEXT_PANEL = 1,
    BOX_TIP_TEXT = 2,
    BOX_TIP_NUMBER = 3,
};

/// "Main_SubMenu.pzx".
enum TrophyRoomFrame : int {
    FRAME_TROPHY_ROOM = 31,
};

/// All but the panel are those of the first cup's row.
enum TrophyRoomBox : int {
    BOX_TROPHY_PANEL = 0,
    BOX_TROPHY_CUP_NAME = 1,
    BOX_FIRST_TROPHY_PLACE = 2,
};

/// "cupicon.pzx", by cup kind.
enum TrophyFrame : int {
    FRAME_FIRST_TROPHY_CUP_NAME = 7,
    FRAME_FIRST_MISSING_TROPHY = 12,
    FRAME_FIRST_TROPHY = 17,  ///< Three places for each cup.
};

}  // namespace MainArt
