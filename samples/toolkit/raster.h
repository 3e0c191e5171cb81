// A finished picture, and its file formats.
#pragma once

#include <cstdint>
#include <vector>

#include "samples/toolkit/folders.h"

namespace samples {

/// Not premultiplied.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Raster {
    /// Transparent.
    Raster(int width, int height);

    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The smallest box around the pixels with at least that alpha; empty when there are none.
    PixelBox inkBounds(uint8_t leastAlpha = 1) const;
    Raster cut(PixelBox box) const;
    /// Replaces the pixels; it does not blend.
    void paste(const Raster& other, int left, int top);

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

/// 8-bit RGBA, not interlaced.
Bytes encodePng(const Raster& raster);
/// Baseline; alpha is ignored.
Bytes encodeJpeg(const Raster& raster);

}  // namespace samples
