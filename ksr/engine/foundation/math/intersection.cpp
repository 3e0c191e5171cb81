/*
 * Answers whether shapes meet, and where a point lies from a segment, with plain float arithmetic.
 * A segment is clipped against a rectangle by outcodes, while boxes and circles are compared by
 * their shadows on candidate axes: a gap on one axis proves them apart. The comparisons for
 * segments and shadows are strict about gaps, so shapes that merely touch still meet.
 */
#include "ksr/engine/foundation/math/intersection.h"

#include <algorithm>

namespace {

// Separate bits, so that a point beyond a corner carries two and the codes of both ends can be
// combined.
enum Outcode : unsigned {
    OUT_LEFT = 1,
    OUT_RIGHT = 2,
    OUT_ABOVE = 4,
    OUT_BELOW = 8,
};

/// Exact arithmetic needs four. At a corner, rounding can push a point to and fro for ever.
constexpr int kMostClipPasses = 16;
constexpr int kBoxCorners = 4;

struct Edges {
    float left;
    float top;
    float right;
    float bottom;
};

unsigned outcodeOf(Vector point, const Edges& edges) {
    unsigned code = 0;
    code |= point.x < edges.left ? OUT_LEFT : 0u;
    code |= point.x > edges.right ? OUT_RIGHT : 0u;
    code |= point.y < edges.top ? OUT_ABOVE : 0u;
    code |= point.y > edges.bottom ? OUT_BELOW : 0u;
    return code;
}

/// Slides a point along the direction `d` onto the edges that it lies beyond.
void clipToEdges(Vector& point, Vector d, const Edges& edges) {
    const unsigned code = outcodeOf(point, edges);
    if (code & OUT_LEFT) {
        // `d.x` is not 0 here: with equal x both ends would share this bit, and `lineInRect` would
        // have answered already.
        point = {edges.left, point.y + (edges.left - point.x) * d.y * (1 / d.x)};
    } else if (code & OUT_RIGHT) {
        point = {edges.right, point.y + (1 / d.x) * d.y * (edges.right - point.x)};
    }
    // The code dates from before the slide in x. With left and top at 0 and slope 1, (-2, -1) goes
    // to (0, 1), then to (-1, 0), and the next pass brings it back to (0, 1).
    if (code & (OUT_ABOVE | OUT_BELOW)) {
        const float edge = (code & OUT_ABOVE) ? edges.top : edges.bottom;
        point = {point.x + (1 / d.y) * d.x * (edge - point.y), edge};
    }
}

/// Cuts the stretch that begins at `start` to the part between 0 and `limit`.
void clipStretch(float& start, float& length, float limit) {
    // With a limit of 5, a start of -3 and length 10 become 0 and 7, then 0 and 5. A start of 8
    // with length 2 gets length -3, which shows that nothing is left.
    if (start < 0) {
        length += start;
        start = 0;
    }
    if (limit < start + length) {
        length = limit - start;
    }
}

/// Whether the shadow that four corners cast on an axis lies wholly outside `low` to `high`.
bool separates(Vector axis, const Vector* corners, float low, float high) {
    float least = vectDot(corners[0], axis);
    float most = least;
    for (int i = 1; i < kBoxCorners; ++i) {
        const float shadow = vectDot(corners[i], axis);
        least = std::min(least, shadow);
        most = std::max(most, shadow);
    }
    return least > high || most < low;
}

// Expects a cross product of 0. The test for behind comes first, because lengths alone would put a
// far point on the wrong side beyond the end.
PointOrientation collinearOrientation(Vector from, Vector to, Vector point) {
    const Vector along = to - from;
    const Vector reach = point - from;
    if (reach.x * along.x < 0 || reach.y * along.y < 0) {
        return POINT_BEHIND;
    }
    if (vectLength(reach) > vectLength(along)) {
        return POINT_BEYOND;
    }
    if (point == from) {
        return POINT_AT_ORIGIN;
    }
    return point == to ? POINT_AT_DESTINATION : POINT_BETWEEN;
}

}  // namespace

bool lineInLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    const Vector first{x2 - x1, y2 - y1};
    const Vector second{x4 - x3, y4 - y3};
    // Twice the vector between the midpoints, which saves halving. For (0,0)-(2,0) and a vertical
    // from (2,-1) to (2,1) it is (2, 0); both the reach and the larger product are 4, so they
    // touch.
    const Vector middles{(x3 + x4) - (x1 + x2), (y3 + y4) - (y1 + y2)};
    const float reach = std::abs(vectCross(second, first));
    return std::abs(vectCross(second, middles)) <= reach &&
           std::abs(vectCross(first, middles)) <= reach;
}

bool lineInRect(float x1, float y1, float x2, float y2, float rx, float ry, float rw, float rh) {
    const Edges edges{rx, ry, rx + rw, ry + rh};
    Vector first{x1, y1};
    Vector second{x2, y2};
    const Vector direction = first - second;
    for (int pass = 0; pass < kMostClipPasses; ++pass) {
        const unsigned firstCode = outcodeOf(first, edges);
        const unsigned secondCode = outcodeOf(second, edges);
        // Both ends are inside or on the edges.
        if ((firstCode | secondCode) == 0) {
            return true;
        }
        // Both ends lie beyond the same edge, so no part of the segment can reach the rectangle.
        if ((firstCode & secondCode) != 0) {
            return false;
        }
        clipToEdges(firstCode != 0 ? first : second, direction, edges);
    }
    return true;  // It grazes a corner.
}

Rectangle rectInRectIntersection(float ax, float ay, float aw, float ah, float bx, float by,
                                 float bw, float bh) {
    Rectangle part{bx - ax, by - ay, bw, bh};
    clipStretch(part.x, part.w, aw);
    clipStretch(part.y, part.h, ah);
    return part;
}

// Counts the polygon's edges that cross the horizontal line through the point to its left; an odd
// number means inside. Without points the answer is false.
bool pointInPolygon(float x, float y, int count, const Vector* points) {
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        const Vector vertex = points[i];
        const Vector previous = points[(i == 0 ? count : i) - 1];
        // One strict comparison for both ends counts a shared vertex once and skips level edges,
        // which also keeps the division below from dividing by 0.
        const bool spansY = (vertex.y < y) != (previous.y < y);
        if (spansY &&
            x > (y - vertex.y) / (previous.y - vertex.y) * (previous.x - vertex.x) + vertex.x) {
            inside = !inside;
        }
    }
    return inside;
}

PointOrientation pointOrientation(float p0x, float p0y, float p1x, float p1y, float p2x,
                                  float p2y) {
    const Vector from{p0x, p0y};
    const Vector to{p1x, p1y};
    const Vector point{p2x, p2y};
    const float side = vectCross(to - from, point - from);
    if (side > 0) {
        return POINT_LEFT;
    }
    return side < 0 ? POINT_RIGHT : collinearOrientation(from, to, point);
}

bool rectInCircle(float x1, float x2, float y1, float y2, int cx, int cy, int radius) {
    const Vector center{static_cast<float>(cx), static_cast<float>(cy)};
    const Vector corners[kBoxCorners] = {Vector{x1, y1} - center, Vector{x2, y1} - center,
                                         Vector{x1, y2} - center, Vector{x2, y2} - center};
    const auto reach = static_cast<float>(radius);
    const auto isGap = [&](Vector axis) { return separates(axis, corners, -reach, reach); };
    // A corner at the center gives no direction to normalize, and it lies within the circle
    // anyway.
    const auto isGapToward = [&](Vector corner) {
        return corner != vectZero && isGap(vectNormalize(corner));
    };
    // Besides the directions toward the corners, the rectangle's own sides can show a gap.
    return std::none_of(corners, corners + kBoxCorners, isGapToward) && !isGap({1, 0}) &&
           !isGap({0, 1});
}

bool overlaps1Way(const Vector* a, const Vector* b) {
    for (const Vector edge : {a[1] - a[0], a[3] - a[0]}) {
        // Scaled so that the shadow of `a` has length 1.
        const Vector axis = edge / vectLengthsq(edge);
        const float origin = vectDot(axis, a[0]);
        if (separates(axis, b, origin, 1 + origin)) {
            return false;
        }
    }
    return true;
}

bool obbInOBB(float a0x, float a0y, float a1x, float a1y, float a2x, float a2y, float a3x,
              float a3y, float b0x, float b0y, float b1x, float b1y, float b2x, float b2y,
              float b3x, float b3y) {
    const Vector a[kBoxCorners] = {{a0x, a0y}, {a1x, a1y}, {a2x, a2y}, {a3x, a3y}};
    const Vector b[kBoxCorners] = {{b0x, b0y}, {b1x, b1y}, {b2x, b2y}, {b3x, b3y}};
    // Both ways are needed, since a gap may show only along the edges of one box.
    return overlaps1Way(a, b) && overlaps1Way(b, a);
}
