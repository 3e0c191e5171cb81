// The two ways by which an image reaches the screen. Both clip to the main screen's clip rectangle
// and hand the pixels to the worker installed for the operation (see registry.h).
#pragma once

#include <cstdint>

#include "hollin/gfx/draw_op.h"
#include "hollin/platform/mc/frame_buffer.h"

/// As a width or height: all of the source.
inline constexpr int kWholeSize = -1;

constexpr int sizeWithin(int size, int sourceSize) {
    return size == kWholeSize || size > sourceSize ? sourceSize : size;
}

/// Magenta: the pixels of a raw image that a transparent draw leaves out.
inline constexpr Pixel16 kColorKey = 0xF81F;

/// Draws a run-length image with its top-left corner at (x, y).
///
/// `codes` must have passed `validateRunCodes` for exactly this `w` and `h`, and `palette` must
/// hold every index used. `target` is null for the main screen, or a buffer of the same geometry.
void PutCompressImg(int x, int y, int w, int h, const uint8_t* codes, const Pixel16* palette,
                    enumDrawOP op, int param, _MC_GrpFrameBuffer* target);

/// Draws the `w` x `h` rectangle at (sx, sy) of `source`, which has the screen's depth, at (x, y).
///
/// With `DRAWOP_ENLARGE` a `param` of -2 or less shrinks, (sx, sy) counts destination pixels, and
/// -1 to 1 draws at the image's own size with the alpha of the screen's context.
void DrawNative(const _MC_GrpFrameBuffer* source, int x, int y, int w, int h, int sx, int sy,
                enumDrawOP op, int param, bool transparent);

int GxGetScreenBPP();
