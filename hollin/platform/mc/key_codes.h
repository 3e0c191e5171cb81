#pragma once

/// The codes that key events carry. The digit keys send their characters, '0' to '9'.
enum MC_KeyCode : int {
    MC_KEY_NONE = 0,
    MC_KEY_UP = -1,
    MC_KEY_DOWN = -2,
    MC_KEY_LEFT = -3,
    MC_KEY_RIGHT = -4,
    MC_KEY_SELECT = -5,
    MC_KEY_SOFT1 = -6,
    MC_KEY_SOFT2 = -7,
    MC_KEY_SOFT3 = -8,
    MC_KEY_SEND = -10,
    MC_KEY_END = -11,
    MC_KEY_POWER = -12,
    MC_KEY_VOLUME_UP = -13,
    MC_KEY_VOLUME_DOWN = -14,
    MC_KEY_BACK = -16,
    MC_KEY_HASH = '#',
    MC_KEY_STAR = '*',
};
