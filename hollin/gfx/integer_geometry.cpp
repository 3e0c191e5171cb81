/*
 * Finds integer square roots and tests segments and four-cornered shapes for contact. The tests
 * use only the sign of cross products, which tells on which side of a line a point lies. The
 * arithmetic is done unsigned, because signed overflow would be undefined.
 */
#include "hollin/gfx/integer_geometry.h"

#include <algorithm>

namespace {

struct Point {
    int32_t x;
    int32_t y;
};

uint32_t wrappingDifference(int32_t a, int32_t b) {
    return static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
}

/// The cross product of the vectors from `origin` to `u` and to `v`.
int32_t cross(Point origin, Point u, Point v) {
    return static_cast<int32_t>(
        wrappingDifference(u.x, origin.x) * wrappingDifference(v.y, origin.y) -
        wrappingDifference(u.y, origin.y) * wrappingDifference(v.x, origin.x));
}

bool rangesMeet(int32_t a1, int32_t a2, int32_t b1, int32_t b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

}  // namespace

uint32_t Sqrti(uint32_t value) {
    constexpr int kHighestRootBit = 15;
    uint32_t twiceRoot = 0;
    for (int bit = kHighestRootBit; bit >= 0; --bit) {
        // What the square grows by when this bit joins the root. For 10, bit 1 takes 4 and leaves
        // 6, bit 0 takes 5 and leaves 1, and the root is 3.
        const uint32_t growth = ((1u << bit) + twiceRoot) << bit;
        if (growth <= value) {
            value -= growth;
            twiceRoot |= 2u << bit;
        }
    }
    return twiceRoot >> 1;
}

bool Collision2D_IntersectCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                                int32_t y3, int32_t x4, int32_t y4) {
    if (!rangesMeet(x1, x2, x3, x4) || !rangesMeet(y1, y2, y3, y4)) {
        return false;
    }
    const int32_t side3 = cross({x1, y1}, {x3, y3}, {x2, y2});
    const int32_t side4 = cross({x1, y1}, {x4, y4}, {x2, y2});
    // A cross product of 0 means that the end lies on the line, which counts as reaching it.
    return !(side3 > 0 && side4 > 0) && !(side3 < 0 && side4 < 0);
}

bool Collision2D_PolyBoxCheck(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t bx,
                              int32_t by, int32_t cx, int32_t cy, int32_t dx, int32_t dy) {
    const Point p{px, py};
    const Point a{ax, ay};
    const Point b{bx, by};
    const Point c{cx, cy};
    const Point d{dx, dy};
    // A point on an edge gives 0 and is outside. Corners in the reverse order give negative
    // products, so nothing would be inside.
    return cross(p, a, b) > 0 && cross(p, b, c) > 0 && cross(p, c, d) > 0 && cross(p, d, a) > 0;
}
