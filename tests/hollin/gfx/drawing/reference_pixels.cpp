/*
 * Computes the pixel a draw operation should give by splitting packed colours into channels,
 * working on them as plain integers and packing the result again. referencePixel() runs channel()
 * once per channel, except for gray, which mixes all three. Rounding is part of the expected
 * result, so the order of multiplications and divisions must stay as it is.
 */
#include "tests/hollin/gfx/drawing/reference_pixels.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using Rgb = std::array<int, 3>;

/// How many values each channel has.
Rgb rangesOf(int depth) {
    // Depth 16 packs 5, 6 and 5 bits, the other depth 6, 6 and 4, so a colour fills 16 bits either
    // way.
    return depth == 16 ? Rgb{32, 64, 32} : Rgb{64, 64, 16};
}

Rgb split(int depth, uint32_t pixel) {
    const Rgb range = rangesOf(depth);
    const int value = static_cast<int>(pixel);
    return {value / range[2] / range[1], value / range[2] % range[1], value % range[2]};
}

uint32_t join(int depth, Rgb color) {
    const Rgb range = rangesOf(depth);
    return (color[0] * range[1] + color[1]) * range[2] + color[2];
}

int sixteenths(int value, int weight) {
    // Each set bit of the weight adds a share that is rounded down by itself: 31 at weight 15
    // gives 15 + 7 + 3 + 1 = 26, not 29.
    return (weight / 8 % 2) * (value / 2) + (weight / 4 % 2) * (value / 4) +
           (weight / 2 % 2) * (value / 8) + (weight % 2) * (value / 16);
}

int fxValue(int table, int a, int b) {
    const int screened = 31 - (31 - a) * (31 - b) / 31;
    const int values[] = {31 * (a + 1) / (32 - b), screened, screened + screened * b / 31,
                          32 * std::max(a, b) / (32 - std::min(a, b))};
    return std::min(31, values[table]);
}

int blend(Operation operation, int s, int d) {
    const int p = operation.param;
    if (operation.fineBlend) {
        return p == 0 ? d : (p * s + (256 - p) * d) / 256;
    }
    return p >= 1 && p <= 15 ? sixteenths(s, p) + sixteenths(d, 16 - p) : d;
}

int channel(Operation operation, int range, int s, int d, int c) {
    const int p = operation.param;
    // 255 means full strength; the division alone would turn 31 into 255 * 31 / 256 = 30.
    const int scaled = p == 255 ? s : p * s / 256;
    switch (operation.op) {
        case DRAWOP_COPY:
        case DRAWOP_FLIP:
        case DRAWOP_OUTLINE:
            return s;
        case DRAWOP_BLEND:
            return blend(operation, s, d);
        case DRAWOP_ADD:
            return std::min(range - 1, d + scaled);
        case DRAWOP_SUB:
            return std::max(0, d - scaled);
        case DRAWOP_SHADOW:
            return p >= 0 && p <= 3 ? sixteenths(d, 4 * p) : d;
        case DRAWOP_LIGHTEN:
            return std::max(s, d);
        case DRAWOP_DARKEN:
            return std::min(s, d);
        case DRAWOP_DIFFERENT:
            return std::abs(s - d);
        case DRAWOP_NEGATIVE:
            return range - 1 - s;
        case DRAWOP_RGB:
            return c;
        case DRAWOP_RGBHALF:
            return c / 2 + s / 2;
        case DRAWOP_RGBADD:
            return std::min(range - 1, s + c);
        case DRAWOP_RGBMULTI:
            return s * c / range;
        case DRAWOP_FX:
            // The tables work on 32 levels with the destination first, so a channel of 64 values
            // loses its lowest bit: 63 goes in as 31 and at most 62 comes back.
            return p >= 0 && p <= 3 ? fxValue(p, d * 32 / range, s * 32 / range) * range / 32 : d;
        default:
            return d;
    }
}

uint32_t gray(int depth, Rgb s) {
    // The shifts written as divisions add up to about a third. White at depth 16 sums to 96 and
    // gives 6 + 24 + 1 = 31.
    const int v = depth == 16 ? s[0] + s[1] / 2 + s[2] + 3 : s[0] + s[1] + 4 * s[2] + 3;
    const int g = v / 16 + v / 4 + v / 64;
    return join(depth, depth == 16 ? Rgb{g, 2 * g, g} : Rgb{g, g, g / 4});
}

}  // namespace

uint32_t referencePixel(int depth, Operation operation, uint32_t s, uint32_t d) {
    if (operation.op == DRAWOP_GRAY) {
        return gray(depth, split(depth, s));
    }
    Rgb result{};
    for (size_t i = 0; i < result.size(); ++i) {
        result[i] = channel(operation, rangesOf(depth)[i], split(depth, s)[i], split(depth, d)[i],
                            split(depth, operation.param & 0xFFFF)[i]);
    }
    return join(depth, result);
}

uint32_t referenceSixteenths(int depth, uint32_t pixel, int weight) {
    Rgb color = split(depth, pixel);
    for (int& value : color) {
        // Weight 16 has none of the four bits that sixteenths() looks at and would come out as 0.
        value = weight == 16 ? value : sixteenths(value, weight);
    }
    return join(depth, color);
}

uint32_t referencePaletteColor(int depth, uint32_t color) {
    const Rgb c = split(16, color);
    return depth == 16 ? color : join(32, {2 * c[0], c[1], c[2] / 2});
}
