#pragma once

#include <cstdint>

#include "hollin/gamesys/singleton.h"
#include "hollin/platform/mc/key_codes.h"

/// The logical keys. The handset's own codes are the `MC_KEY_` values and the digit characters.
enum GsVKey : int {
    GSVK_INVALID = -1,  ///< A code that is no key, or no key down.
    GSVK_0 = 0,
    GSVK_1 = 1,
    GSVK_2 = 2,
    GSVK_3 = 3,
    GSVK_4 = 4,
    GSVK_5 = 5,
    GSVK_6 = 6,
    GSVK_7 = 7,
    GSVK_8 = 8,
    GSVK_9 = 9,
    GSVK_STAR = 10,
    GSVK_HASH = 11,
    GSVK_UP = 12,
    GSVK_DOWN = 13,
    GSVK_LEFT = 14,
    GSVK_RIGHT = 15,
    GSVK_SELECT = 16,
    GSVK_SOFT1 = 17,
    GSVK_SOFT2 = 18,
    GSVK_SOFT3 = 19,
    GSVK_SEND = 20,
    GSVK_END = 21,
    GSVK_POWER = 22,
    GSVK_BACK = 23,
    GSVK_NONE = 24,
    GSVK_VOLUME_UP = 25,
    GSVK_VOLUME_DOWN = 26,
};

enum EnumGsKeyState : int {
    KEY_STATE_NONE = 0,
    KEY_STATE_PRESSED = 1,
    KEY_STATE_HELD = 2,
};

constexpr bool isDigitKey(int code) {
    return code >= '0' && code <= '9';
}

/// The direction or select key that a digit of the keypad's cross stands for; any other code as is.
int navigationKeyOf(int code);

/// The state of the key pressed last.
class CGsInputKey : public CGsSingleton<CGsInputKey> {
public:
    static constexpr uint32_t kDoublePressMs = 300;

    /// An inverted keypad has 7, 8 and 9 in its top row.
    explicit CGsInputKey(bool invertKeypad);

    void Initialize();
    void Release() {}

    void SetKeyState(EnumGsKeyState state);
    void SetPressKey(int code);
    /// Without `now`, a press that no `Update` has seen yet is released by the next one.
    void SetReleaseKey(bool now);
    void Update();

    static GsVKey GxKey2GsKey(int code);
    static int GsKey2GxKey(GsVKey key);

    int code() const { return m_code; }
    GsVKey key() const { return m_key; }
    /// The key released last.
    GsVKey previousKey() const { return m_previousKey; }
    EnumGsKeyState state() const { return m_state; }
    /// The low bits of the clock at the press; 0 after its release.
    uint32_t pressTime() const { return m_pressTime; }
    bool isDoublePress() const { return m_doublePress; }
    /// The next press will not count as a double one either.
    void forgetDoublePress();

    static inline bool m_bInvertEmulKeypad = false;

private:
    void releaseKey();

    int m_code = MC_KEY_NONE;
    GsVKey m_key = GSVK_INVALID;
    GsVKey m_previousKey = GSVK_INVALID;
    EnumGsKeyState m_state = KEY_STATE_NONE;
    uint32_t m_pressTime = 0;
    uint32_t m_lastPressTime = 0;
    bool m_doublePress = false;
    bool m_pressPending = false;
    bool m_releasePending = false;
};
