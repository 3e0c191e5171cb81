// The fixed values of the image files.
#pragma once

#include <cstdint>

inline constexpr char kPzdTag[] = "PZD";
inline constexpr uint8_t kPzdVersion = 2;

/// How a file codes its images.
enum GxPzdType : uint8_t {
    GXPZD_TYPE_8BIT = 0,
    GXPZD_TYPE_REGION = 3,
    GXPZD_TYPE_ZERO = 7,         ///< Run-length.
    GXPZD_TYPE_ZERO_PACKED = 8,  ///< Run-length, with index table and records in one zlib body.
};

/// The palette arrangement of an 8-bit file. With neither of the last two flags each image lists
/// the entries of the global palette that it uses.
enum GxPzdFlag : uint8_t {
    GXPZD_FLAG_GLOBAL_PALETTE = 0x01,
    GXPZD_FLAG_GLOBAL_ONLY = 0x10,  ///< Holds over `GXPZD_FLAG_OWN_COLOURS`.
    GXPZD_FLAG_OWN_COLOURS = 0x40,
};

/// Tells the image managers apart. The bits of `kPzdTypeMask` are the `GxPzdType` that each reads.
enum GxImageKind : uint8_t {
    GXPZD_KIND_NORMAL = 0x00,
    GXPZD_KIND_REGION = 0x03,
    GXPZD_KIND_ZERO = 0x07,
    GXPZD_KIND_EFFECT = 0x10,
    GXPZD_KIND_REGIONPAL = 0x23,
    GXPZD_KIND_ZEROPAL = 0x37,
    GXPZD_KIND_ZEROEFFECT = 0x47,
};

inline constexpr uint8_t kPzdTypeMask = 0x0F;

/// Bytes that one colour takes in a file.
inline constexpr uint32_t kRgbColourSize = 3;
inline constexpr uint32_t kRgb565ColourSize = 2;

/// Unused bytes in the head of a run-length image's record.
inline constexpr uint32_t kZeroReservedBytes = 3;
