// Just enough geometry to pose a figure.
#pragma once

#include <cmath>

#include "samples/toolkit/canvas.h"

namespace samples {

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3 operator-(Vector3 other) const { return *this + other * -1; }
    Vector3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    double dot(Vector3 other) const { return x * other.x + y * other.y + z * other.z; }
};

inline double sinDegrees(double degrees) {
    return std::sin(degrees * kPi / 180);
}

inline double cosDegrees(double degrees) {
    return std::cos(degrees * kPi / 180);
}

/// A place on the figure, with its own three directions.
struct Joint {
    Vector3 origin;
    Vector3 right = {1, 0, 0};
    Vector3 ahead = {0, 1, 0};
    Vector3 up = {0, 0, 1};

    /// `offset` is to the right, ahead and up.
    Vector3 at(Vector3 offset) const {
        return origin + right * offset.x + ahead * offset.y + up * offset.z;
    }
    Joint movedBy(Vector3 offset) const { return {at(offset), right, ahead, up}; }

    /// To the left.
    Joint turned(double degrees) const { return rotated(&Joint::right, &Joint::ahead, degrees); }
    /// The top goes forwards.
    Joint pitched(double degrees) const { return rotated(&Joint::up, &Joint::ahead, degrees); }
    /// The top goes to the right.
    Joint rolled(double degrees) const { return rotated(&Joint::up, &Joint::right, degrees); }

private:
    Joint rotated(Vector3 Joint::*from, Vector3 Joint::*towards, double degrees) const {
        const double sine = sinDegrees(degrees);
        const double cosine = cosDegrees(degrees);
        Joint result = *this;
        result.*from = this->*from * cosine + this->*towards * sine;
        result.*towards = this->*towards * cosine - this->*from * sine;
        return result;
    }
};

}  // namespace samples
