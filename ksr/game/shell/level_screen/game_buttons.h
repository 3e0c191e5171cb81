#pragma once

/// The buttons of the level screen, its pause overlay and its result panel.
enum GameButton : int {
    GAME_BUTTON_RESUME = 0,
    GAME_BUTTON_RESTART = 1,
    GAME_BUTTON_SKIP = 2,
    GAME_BUTTON_QUIT_LEVELS = 3,
    GAME_BUTTON_QUIT_MENU = 4,
    GAME_BUTTON_RESULT_QUIT = 5,
    GAME_BUTTON_PAUSE = 6,
    GAME_BUTTON_NEXT = 7,  ///< Its button is never enabled.
    GAME_BUTTON_RESULT_RESTART = 8,
    GAME_BUTTON_RESULT_NEXT = 9,
};
