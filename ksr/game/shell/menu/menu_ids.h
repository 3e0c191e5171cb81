// The ids of the menus' views and buttons.
#pragma once

enum MenuViewId : int {
    MENU_VIEW_MAIN = 0,
    MENU_VIEW_OPTIONS = 1,
    MENU_VIEW_ABOUT = 3,
    MENU_VIEW_RESET = 4,
    MENU_VIEW_PACK_SELECT = 5,
    MENU_VIEW_LEVEL_SELECT = 6,
    MENU_VIEW_MOVIE = 7,
};

enum MenuButtonId : int {
    MENU_BUTTON_LOCKED = -1,  ///< A box or level that cannot be played yet.
    MENU_BUTTON_PLAY = 0,
    MENU_BUTTON_OPTIONS = 1,
    MENU_BUTTON_VANTLE = 4,
    MENU_BUTTON_SOUND = 6,
    MENU_BUTTON_MUSIC = 7,
    MENU_BUTTON_ABOUT = 8,
    MENU_BUTTON_RESET = 9,
    MENU_BUTTON_BACK_TO_MAIN = 11,
    MENU_BUTTON_BACK_TO_OPTIONS = 12,
    MENU_BUTTON_BACK_TO_BOXES = 13,
    MENU_BUTTON_RESET_YES = 14,
    MENU_BUTTON_RESET_NO = 15,
    MENU_BUTTON_BOX_FIRST = 16,  ///< Plus the box.
    MENU_BUTTON_STRIP_END = 25,  ///< The element after the last box.
    MENU_BUTTON_CLOSE_POPUP = 26,
    MENU_BUTTON_TWITTER = 28,
    MENU_BUTTON_FACEBOOK = 29,
    MENU_BUTTON_EXIT = 30,
    MENU_BUTTON_EXIT_NO = 31,
    MENU_BUTTON_RESTORE_YES = 32,
    MENU_BUTTON_RESTORE_NO = 33,
    MENU_BUTTON_NEXT_CANDY = 34,
    MENU_BUTTON_LEVEL_FIRST = 1000,  ///< Plus the level.
};

/// How a restore from the backup ended.
enum RestoreOutcome : int {
    RESTORE_NO_OUTCOME = 0,
    RESTORE_BROKEN = 1,
    RESTORE_SUCCEEDED = 2,
};
