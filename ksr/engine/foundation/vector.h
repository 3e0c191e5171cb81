// Points and boxes in logical screen units: x grows to the right, y downward.
#pragma once

struct Vector {
    float x = 0;
    float y = 0;
};

struct Rectangle {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

inline constexpr Vector vectZero{0, 0};
