// Points and boxes in logical screen units: x grows to the right, y downward.
#pragma once

#include <cmath>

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

constexpr Vector operator+(Vector a, Vector b) {
    return {a.x + b.x, a.y + b.y};
}

constexpr Vector operator-(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y};
}

constexpr Vector operator-(Vector v) {
    return {-v.x, -v.y};
}

constexpr Vector operator*(Vector v, float factor) {
    return {v.x * factor, v.y * factor};
}

constexpr Vector operator/(Vector v, float divisor) {
    return {v.x / divisor, v.y / divisor};
}

constexpr Vector& operator+=(Vector& a, Vector b) {
    return a = a + b;
}

constexpr Vector& operator-=(Vector& a, Vector b) {
    return a = a - b;
}

constexpr bool operator==(Vector a, Vector b) {
    return a.x == b.x && a.y == b.y;
}

constexpr bool operator!=(Vector a, Vector b) {
    return !(a == b);
}

constexpr float vectDot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float vectCross(Vector a, Vector b) {
    return a.x * b.y - a.y * b.x;
}

constexpr float vectLengthsq(Vector v) {
    return v.y * v.y + v.x * v.x;
}

inline float vectLength(Vector v) {
    return std::sqrt(vectLengthsq(v));
}

inline float vectDistance(Vector a, Vector b) {
    return vectLength(a - b);
}

/// The zero vector has no direction and gives components that are not numbers.
inline Vector vectNormalize(Vector v) {
    return v * (1 / vectLength(v));
}

/// The right and bottom edges lie outside.
constexpr bool pointInRect(Vector point, Rectangle rect) {
    return point.x >= rect.x && point.x < rect.x + rect.w && point.y >= rect.y &&
           point.y < rect.y + rect.h;
}

constexpr Rectangle squareAround(Vector center, float halfSide) {
    return {center.x - halfSide, center.y - halfSide, 2 * halfSide, 2 * halfSide};
}

// Angles are in radians, clockwise on the screen, and go through the tables of `fmSin`.
Vector vectRotate(Vector v, double angle);
Vector vectRotateAround(Vector v, double angle, float centerX, float centerY);
Vector vectForAngle(float angle);
/// Measured from the +y axis toward +x, so not the inverse of `vectForAngle`.
float vectToAngle(Vector v);
/// The unit normal of the direction from `a` to `b`.
Vector vectSidePerp(Vector a, Vector b);
