// Four corners in the order of a triangle strip, laid out as OpenGL reads them.
#pragma once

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
