/*
 * Holds the pixel loops behind the screen effects, for 16 and 32 bits per pixel. Fade and blend
 * share a table of loops, one for each weight of the picture, and differ in the value they add.
 * The waves work in place, so they must read each source pixel before it is overwritten, and they
 * repeat the pixel on the screen's edge where the source would lie outside.
 */
#include "hollin/gfx/effects/screen_workers.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "hollin/gfx/blit/surface.h"

namespace {

template <class Pixel>
Pixel* rowAt(Pixel* dst, int rowBytes, int row) {
    // The cast keeps the division signed, since `sizeof` alone would turn `rowBytes` into an
    // unsigned value.
    return dst + ptrdiff_t{row} * (rowBytes / static_cast<int>(sizeof(Pixel)));
}

template <class Pixel, int Weight>
void scaleAndAdd(Pixel* dst, int rowBytes, int w, int h, Pixel addend) {
    for (int row = 0; row < h; ++row) {
        Pixel* pixels = rowAt(dst, rowBytes, row);
        for (int i = 0; i < w; ++i) {
            pixels[i] = scalePixel(pixels[i], Weight) + addend;
        }
    }
}

/// One loop for each weight, with only that weight's terms in it.
template <class Pixel, int... Weights>
constexpr auto loopsByWeight(std::integer_sequence<int, Weights...>) {
    return std::array{&scaleAndAdd<Pixel, Weights>...};
}

template <class Pixel>
constexpr auto kScaleAndAdd = loopsByWeight<Pixel>(std::make_integer_sequence<int, kSixteenths>());

bool isLevel(int level) {
    return level >= 0 && level < kSixteenths;
}

template <class Pixel>
void fade(Pixel* dst, int rowBytes, int w, int h, int level) {
    if (isLevel(level)) {
        kScaleAndAdd<Pixel>[level](dst, rowBytes, w, h, 0);
    }
}

template <class Pixel>
void blendWithColor(Pixel* dst, int rowBytes, int w, int h, int color, int level) {
    if (!isLevel(level)) {
        return;
    }
    const Pixel fullColor = static_cast<uint16_t>(color);
    const int colorWeight = level + 1;
    // Level 15 gives the colour weight 16, one past the weights in the table, so the colour is
    // taken whole and the picture gets weight 0.
    const Pixel share = colorWeight == kSixteenths ? fullColor : scalePixel(fullColor, colorWeight);
    // The two weights add up to sixteen: level 3 gives the colour 4 and the picture 12.
    kScaleAndAdd<Pixel>[kSixteenths - colorWeight](dst, rowBytes, w, h, share);
}

/// Replaces `w` pixels by those that lie `offset` further right.
template <class Pixel>
void pullRow(Pixel* row, int w, int offset, Margins margins) {
    // Pixels before `begin` and from `end` on would come from outside the buffer.
    const int begin = offset < -margins.left ? std::min(w, -offset - margins.left) : 0;
    // With `w` = 100, `offset` = 5 and `margins.right` = 101, `end` is 97: column 96 still reads
    // pixel 101, and columns 97 to 99 repeat it.
    const int end = w - 1 + offset > margins.right ? std::max(0, margins.right + 1 - offset) : w;
    if (begin < end) {
        // Source and destination overlap, which `memmove` allows and `memcpy` does not.
        std::memmove(row + begin, row + begin + offset, (end - begin) * sizeof(Pixel));
    }
    // The move has left the pixel on the edge that is to be repeated as it was.
    if (begin > 0) {
        std::fill(row, row + begin, Pixel{row[-margins.left]});
    }
    if (end < w) {
        std::fill(row + end, row + w, Pixel{row[margins.right]});
    }
}

template <class Pixel>
void waveRows(Pixel* dst, int rowBytes, int w, int h, const int8_t* table, int period) {
    if (table == nullptr || period < 1) {
        return;
    }
    // Margins taken at `dst` serve all rows, because `pullRow` uses just the left and right ones.
    const Margins margins = marginsAround(dst);
    for (int row = 0; row < h; ++row) {
        pullRow(rowAt(dst, rowBytes, row), w, table[(h - 1 - row) % period], margins);
    }
}

template <class Pixel>
void waveColumns(Pixel* dst, int rowBytes, int w, int h, const int8_t* table, int period) {
    if (table == nullptr || period < 1) {
        return;
    }
    const Margins margins = marginsAround(dst);
    for (int column = 0; column < w; ++column) {
        const int offset = table[(w - 1 - column) % period];
        for (int i = 0; i < h; ++i) {
            // In the order in which no pixel is overwritten before it has been read.
            const int row = offset > 0 ? i : h - 1 - i;
            // The limits count from the first row of the area, so `from` may lie outside the area
            // but not beyond the screen's edge.
            const int from = std::clamp(row + offset, -margins.above, margins.below);
            rowAt(dst, rowBytes, row)[column] = rowAt(dst, rowBytes, from)[column];
        }
    }
}

}  // namespace

// The declared pointer type picks the `Pixel` of the template. The `extern` declarations in the
// header give these constants external linkage, which a `const` at namespace scope lacks by
// default.
const FadeWorker<Pixel16> Screen_FADEOUT16_16 = fade;
const RgbBlendWorker<Pixel16> Screen_RGBBLEND16_16 = blendWithColor;
const WaveWorker<Pixel16> Screen_WAVEH_16 = waveRows;
const WaveWorker<Pixel16> Screen_WAVEV_16 = waveColumns;

const FadeWorker<Pixel32> Screen_FADEOUT16_32 = fade;
const RgbBlendWorker<Pixel32> Screen_RGBBLEND16_32 = blendWithColor;
const WaveWorker<Pixel32> Screen_WAVEH_32 = waveRows;
const WaveWorker<Pixel32> Screen_WAVEV_32 = waveColumns;
