/*
 * Computes circle points, Bezier points and edge normals for the drawing code, writing circles
 * into an array that the caller provides.
 */
#include "ksr/engine/graphics/curves.h"

#include <algorithm>
#include <cmath>

#include "ksr/engine/foundation/math/scalar_math.h"

void calcCircle(float cx, float cy, float radius, int segments, Vector* out) {
    // The lower bound avoids a division by zero when there are no segments.
    const auto step = static_cast<float>(2 * kPi / std::max(segments, 1));
    float angle = 0;
    for (int i = 0; i < segments; ++i) {
        out[i] = {cx + std::cos(angle) * radius, cy + std::sin(angle) * radius};
        angle += step;
    }
}

Vector calc2PointBezier(Vector p0, Vector p1, float t) {
    return p0 * (1 - t) + p1 * t;
}

Vector calcPathBezier(const Vector* points, int count, float t) {
    if (count < 1) {
        return vectZero;
    }
    PointBuffer buffer(count);
    Vector* row = buffer.data();
    std::copy_n(points, count, row);
    for (int pairs = count - 1; pairs > 0; --pairs) {
        for (int i = 0; i < pairs; ++i) {
            // Overwriting in place works because row[i + 1] still holds the previous level. At t =
            // 0.5, values 0, 10, 40 become 5, 25, then 15.
            row[i] = calc2PointBezier(row[i], row[i + 1], t);
        }
    }
    return row[0];
}

Vector segmentNormal(Vector from, Vector to) {
    return from != to ? vectNormalize({from.y - to.y, to.x - from.x}) : vectZero;
}
