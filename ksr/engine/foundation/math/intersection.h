// Tests between segments, rectangles, polygons and oriented boxes. Touching counts as meeting.
#pragma once

#include "ksr/engine/foundation/math/vector.h"

/// Segments on one line count as crossing even when they lie apart.
bool lineInLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
bool lineInRect(float x1, float y1, float x2, float y2, float rx, float ry, float rw, float rh);

/// The part of b inside a, in a's coordinates. Its width or height is not positive if none is.
Rectangle rectInRectIntersection(float ax, float ay, float aw, float ah, float bx, float by,
                                 float bw, float bh);

bool pointInPolygon(float x, float y, int count, const Vector* points);

/// Left and right are as with y growing upward.
enum PointOrientation : int {
    POINT_LEFT = 0,
    POINT_RIGHT = 1,
    POINT_BEYOND = 2,
    POINT_BEHIND = 3,
    POINT_BETWEEN = 4,
    POINT_AT_ORIGIN = 5,
    POINT_AT_DESTINATION = 6,
};

/// Where p2 lies from the segment that runs from p0 to p1.
PointOrientation pointOrientation(float p0x, float p0y, float p1x, float p1y, float p2x, float p2y);

bool rectInCircle(float x1, float x2, float y1, float y2, int cx, int cy, int radius);

/// Whether neither edge direction of box `a` separates it from `b`. Four corners each, in order.
bool overlaps1Way(const Vector* a, const Vector* b);
bool obbInOBB(float a0x, float a0y, float a1x, float a1y, float a2x, float a2y, float a3x,
              float a3y, float b0x, float b0y, float b1x, float b1y, float b2x, float b2y,
              float b3x, float b3y);
