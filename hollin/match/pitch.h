// The pitch and its geometry.
//
// Lengths are pitch units, 32 to a pixel. x runs along the pitch, y across it with the far touch
// line negative, z up. Headings are whole degrees: 0 towards +y, 90 towards -x.
#pragma once

#include <cstdint>

inline constexpr int kPixelShift = 5;
inline constexpr int kUnitsPerPixel = 1 << kPixelShift;

constexpr int pixels(int count) {
    return count * kUnitsPerPixel;
}

/// Rounds down, also below zero.
constexpr int toPixels(int units) {
    return units >> kPixelShift;
}

inline constexpr int kGoalLineX = pixels(693);
inline constexpr int kTouchLineY = pixels(308);
inline constexpr int kGoalPostY = pixels(43);
inline constexpr int kCrossbarZ = pixels(80);
inline constexpr int kNetBackX = pixels(748);

/// By a team's side: the sign of x at the goal that it defends. Side 1 attacks positive x.
inline constexpr int DirF[2] = {1, -1};

/// The heading in which a team of that side attacks, and the one back to its own goal.
constexpr int attackHeading(int side) {
    return 90 + 180 * side;
}

constexpr int retreatHeading(int side) {
    return attackHeading(side ^ 1);
}

/// Zones as one team sees them, from the goal that it attacks to its own.
enum ePosAreaType : int {
    AREA_ATTACK_BOX = 0,
    AREA_ATTACK_FLANK = 1,
    AREA_ATTACK_APPROACH = 2,
    AREA_ATTACK_MIDDLE = 3,
    AREA_OWN_MIDDLE = 4,
    AREA_OWN_APPROACH = 5,
    AREA_OWN_FLANK = 6,
    AREA_OWN_BOX = 7,
};

struct ScP2D {
    int32_t x = 0;
    int32_t y = 0;
};

struct ScP3D {
    constexpr ScP3D() = default;
    constexpr ScP3D(int atX, int atY, int atZ, bool inPixels = false)
        : x(inPixels ? pixels(atX) : atX),
          y(inPixels ? pixels(atY) : atY),
          z(inPixels ? pixels(atZ) : atZ) {}

    constexpr ScP3D operator+(ScP3D p) const { return {x + p.x, y + p.y, z + p.z}; }
    constexpr ScP3D operator-(ScP3D p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr ScP3D operator*(ScP3D p) const { return {x * p.x, y * p.y, z * p.z}; }
    constexpr ScP3D operator/(ScP3D p) const { return {x / p.x, y / p.y, z / p.z}; }
    constexpr ScP3D operator+(int n) const { return *this + ScP3D(n, n, n); }
    constexpr ScP3D operator-(int n) const { return *this - ScP3D(n, n, n); }
    constexpr ScP3D operator*(int n) const { return *this * ScP3D(n, n, n); }
    constexpr ScP3D operator/(int n) const { return *this / ScP3D(n, n, n); }
    constexpr ScP3D& operator+=(ScP3D p) { return *this = *this + p; }
    constexpr bool operator==(ScP3D p) const { return x == p.x && y == p.y && z == p.z; }

    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

/// From thousandths of the way to the goal line and to the touch line, rounded to whole pixels.
ScP2D Sc2DPe(int xPermille, int yPermille);
ScP3D Sc3DPe(int xPermille, int yPermille);
ScP3D Sc2Dto3D(ScP2D point, int z);

/// To pixels of the pitch drawing, from the centre spot. The far side is drawn narrower.
ScP2D Sc3DtoDD(ScP3D point, bool withHeight);
ScP2D ScDDPe(int xPermille, int yPermille);

/// Distances ignore the height. The square does not fit 32 bits across the whole pitch.
int64_t GetRange3DPow(ScP3D a, ScP3D b);
int GetRange3D(ScP3D a, ScP3D b);
/// The root of a squared distance, rounded down.
int rangeFromSquare(int64_t square);
/// May answer 360.
int GetAngleRange3D(ScP3D from, ScP3D to);
/// The same, folded into 0 to 359.
int headingTo(ScP3D from, ScP3D to);
ScP3D GetMovePos(int heading, int speed);
bool InArea(ScP3D a, ScP3D b, ScP3D point);

/// The middle of the goal line that a team of that side attacks, or defends.
inline ScP3D attackedGoal(int side) {
    return Sc3DPe(DirF[side] * -1000, 0);
}

inline ScP3D ownGoal(int side) {
    return attackedGoal(side ^ 1);
}
