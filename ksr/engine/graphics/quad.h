// Four corners in the order of a triangle strip, laid out as OpenGL reads them.
#pragma once

#include "ksr/engine/foundation/math/vector.h"

inline constexpr int kCornersPerQuad = 4;

/// Texture coordinates: top-left, top-right, bottom-left, bottom-right.
struct Quad2D {
    float tlX = 0, tlY = 0;
    float trX = 0, trY = 0;
    float blX = 0, blY = 0;
    float brX = 0, brY = 0;
};
static_assert(sizeof(Quad2D) == 8 * sizeof(float));

constexpr Quad2D makeQuad2D(float left, float top, float right, float bottom) {
    return {left, top, right, top, left, bottom, right, bottom};
}

/// Vertices in the same order, with z = 0.
struct Quad3D {
    float tlX = 0, tlY = 0, tlZ = 0;
    float trX = 0, trY = 0, trZ = 0;
    float blX = 0, blY = 0, blZ = 0;
    float brX = 0, brY = 0, brZ = 0;
};
static_assert(sizeof(Quad3D) == 12 * sizeof(float));

constexpr Quad3D makeQuad3D(Vector tl, Vector tr, Vector bl, Vector br) {
    return {tl.x, tl.y, 0, tr.x, tr.y, 0, bl.x, bl.y, 0, br.x, br.y, 0};
}

constexpr Quad3D makeQuad3D(Rectangle rect) {
    const float right = rect.x + rect.w;
    const float bottom = rect.y + rect.h;
    return makeQuad3D({rect.x, rect.y}, {right, rect.y}, {rect.x, bottom}, {right, bottom});
}
