// Screen points and rectangles in pixels, small enough to pass by value.
#pragma once

#include <cstdint>

struct TGXPOINT {
    int16_t x = 0;
    int16_t y = 0;
};

struct TGXRECT {
    int16_t x = 0;
    int16_t y = 0;
    int16_t w = 0;
    int16_t h = 0;
};

// The cast keeps the low 16 bits: 40000 comes out as -25536. Only -32768 to 32767 survive
// unchanged.
constexpr TGXPOINT makePoint(int x, int y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

constexpr TGXRECT makeRect(int x, int y, int w, int h) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
            static_cast<int16_t>(h)};
}

constexpr bool operator==(TGXPOINT a, TGXPOINT b) {
    return a.x == b.x && a.y == b.y;
}

// Compares the fields as stored, so two empty rectangles at different positions are not equal.
constexpr bool operator==(TGXRECT a, TGXRECT b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
