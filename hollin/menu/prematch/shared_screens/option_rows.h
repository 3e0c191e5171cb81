// The rows of the options screen, and what changing a setting does.
#pragma once

enum OptionRow : int {
    OPTION_ROW_DIRECTION_HOLD = 0,
    OPTION_ROW_MUSIC = 1,
    OPTION_ROW_EFFECTS = 2,
    OPTION_ROW_SPEED = 3,
    OPTION_ROW_VIBRATION = 4,
    OPTION_ROW_ONLINE = 5,
    OPTION_ROW_TROPHIES = 6,
    OPTION_ROW_TUTORIAL = 7,
    OPTION_ROW_COUNT = 8,
};

/// The rows that hold a value. A match's page has no others.
inline constexpr int kSettingRows = OPTION_ROW_VIBRATION + 1;

// These hand a value of the option block to the sound player, or to the shell.
void applyMusicVolume();
void applyEffectsVolume();
void applyGameSpeed();

/// Steps the row's value by 1 or -1, wrapping; applies it, gives a sample of it and saves it.
void changeSetting(int row, int step, bool inMatch);
