#pragma once

#include <cstdint>

/// What a draw call does to each pixel. Beside each, the meaning of the call's parameter.
/// An operation draws nothing until the application has installed a worker for it.
enum enumDrawOP : int32_t {
    DRAWOP_COPY = 0,
    DRAWOP_BLEND = 1,   ///< Weight of the source in sixteenths, 1-15.
    DRAWOP_ADD = 2,     ///< Strength, 1-255.
    DRAWOP_SUB = 3,     ///< Strength, 1-255.
    DRAWOP_VOID = 4,    ///< Largest displacement of the background, 1-255.
    DRAWOP_SHADOW = 5,  ///< Quarters of the background that remain, 0-3.
    DRAWOP_LIGHTEN = 6,
    DRAWOP_DARKEN = 7,
    DRAWOP_DIFFERENT = 8,
    DRAWOP_NEGATIVE = 9,
    DRAWOP_GRAY = 10,
    DRAWOP_RGB = 11,       ///< A colour.
    DRAWOP_RGBHALF = 12,   ///< A colour.
    DRAWOP_RGBADD = 13,    ///< A colour.
    DRAWOP_RGBMULTI = 14,  ///< A colour.
    DRAWOP_OUTLINE = 15,   ///< The outline's colour.
    DRAWOP_ENLARGE = 16,   ///< A whole factor.
    DRAWOP_FLIP = 17,      ///< An `enumFlipMode`.
    DRAWOP_LIGHTING = 18,  ///< Has a slot, but the library has no worker for it.
    DRAWOP_FX = 19,        ///< One of the four tables of `MakeFxTable`.
};

inline constexpr int kDrawOpCount = 20;

enum enumFlipMode : int32_t {
    FLIP_LEFT_RIGHT = 0,
    FLIP_UP_DOWN = 1,
    FLIP_BOTH = 2,
};

constexpr bool isFlipMode(int mode) {
    return mode >= FLIP_LEFT_RIGHT && mode <= FLIP_BOTH;
}

constexpr bool flipsColumns(int mode) {
    return mode == FLIP_LEFT_RIGHT || mode == FLIP_BOTH;
}

constexpr bool flipsRows(int mode) {
    return mode == FLIP_UP_DOWN || mode == FLIP_BOTH;
}
