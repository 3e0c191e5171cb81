/*
 * Rotates vectors by multiplying them, like complex numbers, with a unit vector from the sine
 * tables, so `fmInit` must have run first.
 */
#include "ksr/engine/foundation/math/vector.h"

#include "ksr/engine/foundation/math/scalar_math.h"

Vector vectRotate(Vector v, double angle) {
    const Vector turn = vectForAngle(static_cast<float>(angle));
    return {turn.x * v.x - turn.y * v.y, turn.x * v.y + turn.y * v.x};
}

Vector vectRotateAround(Vector v, double angle, float centerX, float centerY) {
    const Vector center{centerX, centerY};
    return vectRotate(v - center, angle) + center;
}

Vector vectForAngle(float angle) {
    return {fmCos(angle), fmSin(angle)};
}

float vectToAngle(Vector v) {
    // With x passed first, {0, 1} gives 0 and {1, 0} gives pi / 2.
    return static_cast<float>(std::atan2(double{v.x}, double{v.y}));
}

Vector vectSidePerp(Vector a, Vector b) {
    return vectNormalize({b.y - a.y, -(b.x - a.x)});
}
