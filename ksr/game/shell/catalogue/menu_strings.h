// The texts of "menu_strings.xml", by their place in it. Nothing shows those without a name.
#pragma once

enum MenuString : int {
    STRING_PLAY = 0,
    STRING_OPTIONS = 1,
    STRING_RESET = 4,
    STRING_ABOUT = 5,
    STRING_MUSIC_ON = 7,
    STRING_MUSIC_OFF = 8,
    STRING_SOUND_ON = 9,
    STRING_SOUND_OFF = 10,
    STRING_RESET_QUESTION = 11,
    STRING_PASSED_NO_STARS = 12,  ///< Plus the stars won.
    STRING_PASSED_ONE_STAR = 13,
    STRING_PASSED_TWO_STARS = 14,
    STRING_PASSED_THREE_STARS = 15,
    STRING_LEVEL = 16,
    STRING_TIME = 17,
    STRING_STAR_BONUS = 18,
    STRING_FINAL_SCORE = 19,
    STRING_BEST_SCORE = 20,
    STRING_YES = 22,
    STRING_NO = 23,
    STRING_REPLAY = 24,
    STRING_NEXT = 25,
    STRING_MENU = 26,
    STRING_LOADING = 27,
    STRING_EXIT_QUESTION = 28,
    STRING_TOTAL_STARS = 29,  ///< Holds a %d.
    STRING_OK = 30,
    STRING_STARS_TO_OPEN_BOX = 31,  ///< Holds a %d.
    STRING_FIRST_BOX_TITLE = 32,    ///< Plus the box.
    STRING_MORE_BOXES_TITLE = 41,   ///< On the element after the last box.
    STRING_CANT_UNLOCK_ABOVE_STARS = 42,
    STRING_CANT_UNLOCK_BELOW_STARS = 43,
    STRING_CANT_UNLOCK_HINT = 44,
    STRING_GAME_FINISHED = 45,
    STRING_GAME_FINISHED_HINT = 46,
    STRING_CONTINUE = 48,
    STRING_SKIP_LEVEL = 49,
    STRING_LEVEL_SELECT = 50,
    STRING_MAIN_MENU = 51,
    STRING_REVIEW_TITLE = 52,
    STRING_REVIEW_TEXT = 53,
    STRING_ABOUT_TEXT = 56,  ///< May hold two %@: the version, and a blank.
    STRING_RESTORE_QUESTION = 57,
    STRING_RESTORE_BROKEN = 58,
    STRING_RESTORE_DONE = 59,
    STRING_IT_CAN_TAKE_SOME_TIME = 72,  ///< Shown by the shell.
};

inline constexpr int kMenuStringCount = 73;
