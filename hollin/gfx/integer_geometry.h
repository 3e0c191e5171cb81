// Plane geometry in 32-bit integers. Products that do not fit wrap around.
#pragma once

#include <cstdint>

/// The largest number whose square is at most `value`.
uint32_t Sqrti(uint32_t value);

/// Whether the boxes of the segments 1-2 and 3-4 meet and 3-4 reaches the line through 1-2.
/// The reverse, whether 1-2 reaches the line through 3-4, is not tested.
bool Collision2D_IntersectCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                                int32_t y3, int32_t x4, int32_t y4);

/// Whether P lies strictly inside the convex polygon ABCD, whose corners go clockwise on screen.
bool Collision2D_PolyBoxCheck(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t bx,
                              int32_t by, int32_t cx, int32_t cy, int32_t dx, int32_t dy);
