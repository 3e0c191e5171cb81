// The fixed values of the frame and animation files.
#pragma once

#include <cstdint>

#include "hollin/gfx/image/effect_codes.h"

inline constexpr char kPzfTag[] = "PZF";
inline constexpr uint8_t kPzfVersion = 1;
/// In this version every part also names the image file, of a `CGxPZDPackage`, that it draws from.
inline constexpr uint8_t kPzfPackageVersion = 2;

inline constexpr char kPzaTag[] = "PZA";
inline constexpr uint8_t kPzaVersion = 1;

/// In the type byte of both: any of these bits means that the records are one zlib body.
inline constexpr uint8_t kPackedBodyMask = 0x0F;
/// In the type byte of a frame file, the `BoxKind` lies above them.
inline constexpr int kBoxKindShift = 4;

/// With `BOX_KIND_SMALL` one byte counts both lists, the attack boxes in its high half.
inline constexpr int kSmallAttackShift = 4;
inline constexpr int kSmallBoxLimit = 15;

/// A byte counts the parts of a frame, and the frames of an animation.
inline constexpr int kMaxRecordEntries = 255;

/// How a part of a parameterised frame is drawn when the frame itself is only copied. In the file
/// each of these codes is followed by a 32-bit parameter.
enum DrawCode : uint8_t {
    DRAWCODE_BLEND = 'e',
    DRAWCODE_BLEND_ALIAS = 'f',
    DRAWCODE_ADD = 'g',
    DRAWCODE_SUB = 'h',
    DRAWCODE_LIGHTEN = 'i',
    DRAWCODE_DARKEN = 'j',
    DRAWCODE_DIFFERENT = 'k',
    DRAWCODE_NEGATIVE = 'l',
    DRAWCODE_GRAY = 'm',
    DRAWCODE_RGB = 'n',
    DRAWCODE_RGBHALF = 'o',
    DRAWCODE_RGBADD = 'p',
    DRAWCODE_FX_FIRST = 'q',  ///< Plus the FX table, 0-3. The parameter is not used.
    DRAWCODE_VOID = EFFECT_DRAW_VOID,
};

constexpr bool hasDrawParameter(uint8_t code) {
    return (code >= EFFECT_DRAW_FIRST && code <= EFFECT_DRAW_LAST) || code == EFFECT_DRAW_VOID;
}
