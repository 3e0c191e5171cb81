// The geometry behind the shapes: circles, Bezier curves and normals.
#pragma once

#include <array>
#include <vector>

#include "ksr/engine/foundation/math/vector.h"

/// Writes `segments` points, clockwise on the screen from (cx + radius, cy).
void calcCircle(float cx, float cy, float radius, int segments, Vector* out);
Vector calc2PointBezier(Vector p0, Vector p1, float t);
Vector calcPathBezier(const Vector* points, int count, float t);
/// The unit vector a quarter turn clockwise from the direction; zero when the points are one.
Vector segmentNormal(Vector from, Vector to);

/// Room for the points of one call: on the stack, unless there are unusually many.
class PointBuffer {
public:
    explicit PointBuffer(int count) : m_heap(count > kStackPoints ? count : 0) {}

    Vector* data() { return m_heap.empty() ? m_stack.data() : m_heap.data(); }

private:
    static constexpr int kStackPoints = 256;

    std::array<Vector, kStackPoints> m_stack;
    std::vector<Vector> m_heap;
};
