// The small sums in numbers, angles and rectangles that the match and the menus share.
#pragma once

#include "hollin/platform/runtime/geometry.h"

/// Brings a value that is at most one period out back into 0 to `period` - 1. It corrects once:
/// `Mod(-7, 6)` is -1.
constexpr int Mod(int value, int period) {
    if (value < 0) {
        value += period;
    }
    return value >= period ? value - period : value;
}

constexpr int Sgn(int value) {
    return (value > 0) - (value < 0);
}

/// 1 for an angle in the first half turn, -1 for one in the second.
constexpr int AngSgn(int degrees) {
    return Mod(degrees, 360) >= 180 ? -1 : 1;
}

/// The shorter turn from one angle to another, -179 to 180.
constexpr int AngDis(int from, int to) {
    const int turn = to - from;
    if (turn > 180) {
        return turn - 360;
    }
    return turn <= -180 ? turn + 360 : turn;
}

/// The nearest of eight directions, -3 to 4, for an angle of 0 to 360.
constexpr int Get8Dir(int degrees) {
    const int eighth = (degrees + 23) / 45;
    return eighth > 4 ? eighth - 8 : eighth;
}

/// The class of a footballer's condition (0 to 9999): from 0, fresh, to 4, spent.
int GetConditionArr(int condition);

/// The number of decimal digits, 1 for anything below 10; -1 for ten digits.
int NumberLen(int value);

/// All four edges count as inside.
constexpr bool CheckPointIn(TGXRECT rect, TGXPOINT point) {
    return point.x >= rect.x && point.x <= rect.x + rect.w && point.y >= rect.y &&
           point.y <= rect.y + rect.h;
}

/// The two blocks must not overlap.
void SwapMem(void* a, void* b, int size);
/// Copies nothing on this platform.
inline void Fastmemcpy(void* /*to*/, const void* /*from*/, int /*size*/) {}
