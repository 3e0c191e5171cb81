// Angles, table-driven sine and cosine, and the stepper behind every countdown.
#pragma once

#include <cstdint>

inline constexpr double kPi = 3.14159265358979323846;

// Rounded so that a quarter turn reaches its own entry of the truncating sine table.
inline constexpr float kRadiansPerDegree = 0.017453294f;
inline constexpr float kDegreesPerRadian = 57.29578f;

constexpr double degreesToRadians(double degrees) {
    return degrees * kPi / 180;
}

constexpr double radiansToDegrees(double radians) {
    return radians * 180 / kPi;
}

/// Truncates toward zero and stops at the ends of the range. What is not a number gives 0.
constexpr int32_t truncateToInt(double value) {
    if (value >= INT32_MAX) {
        return INT32_MAX;
    }
    if (value > INT32_MIN) {
        return static_cast<int32_t>(value);
    }
    return value < 0 ? INT32_MIN : 0;
}

/// Brings degrees into [0, 360]. Exactly 360 stays.
float angleTo0_360(float degrees);

/// Moves `value` by `speed * delta`. True only in the step in which it arrives.
bool moveVariableToTarget(float* value, float target, float speed, float delta);

inline constexpr int kTrigTableSize = 1024;

/// One turn each; null until `fmInit`.
extern const float* fmSins;
extern const float* fmCoss;

/// Builds the tables. It must run before `fmSin`, `fmCos` or anything that rotates a vector.
void fmInit();
/// Radians, truncated toward zero to a table entry.
float fmSin(float angle);
float fmCos(float angle);
