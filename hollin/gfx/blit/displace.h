// The shimmer of `DRAWOP_VOID`, shared by both families of workers.
#pragma once

#include <algorithm>

#include "hollin/gfx/blit/surface.h"
#include "hollin/gfx/random.h"

/// Gives those of the `count` pixels for which `isMarked(i)` holds the value found a random
/// distance, at most `reach`, to their right; past the end of the row, that of its last pixel.
/// The random number is drawn even when there is no pixel.
template <class Pixel, class IsMarked>
void displaceRandomly(Pixel* pixels, int count, int reach, IsMarked isMarked) {
    const int distance = Random(reach + 1);
    const int last = marginsAround(pixels).right;
    for (int i = 0; i < count; ++i) {
        if (isMarked(i)) {
            pixels[i] = pixels[std::min(i + distance, last)];
        }
    }
}
