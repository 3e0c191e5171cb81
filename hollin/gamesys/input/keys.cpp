#include "hollin/gamesys/input/keys.h"

#include <algorithm>
#include <array>

#include "hollin/platform/mc/kernel.h"

namespace {

/// By `GsVKey`.
constexpr std::array<int, GSVK_VOLUME_DOWN + 1> kKeyCodes = {'0',
                                                             '1',
                                                             '2',
                                                             '3',
                                                             '4',
                                                             '5',
                                                             '6',
                                                             '7',
                                                             '8',
                                                             '9',
                                                             MC_KEY_STAR,
                                                             MC_KEY_HASH,
                                                             MC_KEY_UP,
                                                             MC_KEY_DOWN,
                                                             MC_KEY_LEFT,
                                                             MC_KEY_RIGHT,
                                                             MC_KEY_SELECT,
                                                             MC_KEY_SOFT1,
                                                             MC_KEY_SOFT2,
                                                             MC_KEY_SOFT3,
                                                             MC_KEY_SEND,
                                                             MC_KEY_END,
                                                             MC_KEY_POWER,
                                                             MC_KEY_BACK,
                                                             MC_KEY_NONE,
                                                             MC_KEY_VOLUME_UP,
                                                             MC_KEY_VOLUME_DOWN};

int onInvertedKeypad(int code) {
    constexpr int kTwoRows = '7' - '1';
    if (code >= '1' && code <= '3') {
        return code + kTwoRows;
    }
    return code >= '7' && code <= '9' ? code - kTwoRows : code;
}

}  // namespace

int navigationKeyOf(int code) {
    switch (code) {
        case '2':
            return MC_KEY_UP;
        case '4':
            return MC_KEY_LEFT;
        case '5':
            return MC_KEY_SELECT;
        case '6':
            return MC_KEY_RIGHT;
        case '8':
            return MC_KEY_DOWN;
        default:
            return code;
    }
}

CGsInputKey::CGsInputKey(bool invertKeypad) {
    m_bInvertEmulKeypad = invertKeypad;
}

void CGsInputKey::Initialize() {
    releaseKey();
    m_previousKey = GSVK_INVALID;
    m_pressTime = 0;
    m_lastPressTime = 0;
    m_doublePress = false;
    m_pressPending = false;
    m_releasePending = false;
}

void CGsInputKey::SetKeyState(EnumGsKeyState state) {
    if (state == KEY_STATE_NONE) {
        m_state = KEY_STATE_NONE;
    } else {
        m_state = m_state == KEY_STATE_NONE ? KEY_STATE_PRESSED : KEY_STATE_HELD;
    }
}

void CGsInputKey::SetPressKey(int code) {
    const auto now = static_cast<uint32_t>(MC_knlCurrentTime());
    m_code = code;
    m_key = GxKey2GsKey(code);
    m_pressPending = true;
    if (m_key == m_previousKey && m_lastPressTime != 0 && now - m_lastPressTime < kDoublePressMs) {
        m_doublePress = true;
    }
    m_pressTime = now;
    m_lastPressTime = now;
    SetKeyState(KEY_STATE_PRESSED);
}

void CGsInputKey::SetReleaseKey(bool now) {
    if (!now && m_pressPending) {
        m_releasePending = true;
        return;
    }
    releaseKey();
    m_pressTime = 0;
}

void CGsInputKey::forgetDoublePress() {
    if (m_doublePress) {
        m_lastPressTime = 0;
        m_doublePress = false;
    }
}

void CGsInputKey::Update() {
    if (m_state == KEY_STATE_PRESSED) {
        m_state = KEY_STATE_HELD;
    }
    forgetDoublePress();
    m_pressPending = false;
    if (m_releasePending) {
        m_releasePending = false;
        releaseKey();
    }
}

GsVKey CGsInputKey::GxKey2GsKey(int code) {
    const int wanted = m_bInvertEmulKeypad ? onInvertedKeypad(code) : code;
    const auto found = std::find(kKeyCodes.begin(), kKeyCodes.end(), wanted);
    if (code == MC_KEY_NONE || found == kKeyCodes.end()) {
        return GSVK_INVALID;
    }
    return static_cast<GsVKey>(found - kKeyCodes.begin());
}

int CGsInputKey::GsKey2GxKey(GsVKey key) {
    return key >= GSVK_0 && key <= GSVK_VOLUME_DOWN ? kKeyCodes[key] : MC_KEY_NONE;
}

void CGsInputKey::releaseKey() {
    m_code = MC_KEY_NONE;
    m_previousKey = m_key;
    m_key = GSVK_INVALID;
    m_state = KEY_STATE_NONE;
}
