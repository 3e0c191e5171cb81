#pragma once

#include <cstdint>

/// RGB565: red in bits 15-11, green in 10-5, blue in 4-0.
using Pixel16 = uint16_t;

/// Rows of `width` pixels, the top one first, with nothing between them.
struct _MC_GrpFrameBuffer {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bytesPerLine = 0;  ///< Always width x 8, whatever the depth: never use it as a stride.
    int32_t bitsPerPixel = 0;
    Pixel16* pixels = nullptr;
};
