// Colours as the drawing facade takes them: a value up to 0xFFFF is an RGB565 pixel, and a larger
// one is 0xAARRGGBB. So 0x0000FF is not pure blue; `MC_grpGetPixelFromRGB(0, 0, 255)` is.
#pragma once

#include <cstdint>

#include "hollin/platform/mc/graphics.h"

inline constexpr Pixel16 kPixelBlack = 0x0000;
inline constexpr Pixel16 kPixelWhite = 0xFFFF;
inline constexpr int kOpaqueAlpha = 255;

constexpr bool isPixelColor(uint32_t color) {
    return color <= kPixelWhite;
}

constexpr Pixel16 pixelOfRgb(uint32_t rgb) {
    return MC_grpGetPixelFromRGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

constexpr Pixel16 pixelOfColor(uint32_t color) {
    return isPixelColor(color) ? static_cast<Pixel16>(color) : pixelOfRgb(color);
}

constexpr int alphaOfColor(uint32_t color) {
    return isPixelColor(color) ? kOpaqueAlpha : static_cast<int>(color >> 24);
}

/// The fields of a pixel: five bits of red and of blue, six of green.
struct PixelFields {
    int red = 0;
    int green = 0;
    int blue = 0;
};

constexpr PixelFields splitPixel(Pixel16 pixel) {
    return {pixel >> 11, pixel >> 5 & 0x3F, pixel & 0x1F};
}

constexpr Pixel16 joinPixel(PixelFields fields) {
    return static_cast<Pixel16>(fields.red << 11 | fields.green << 5 | fields.blue);
}
