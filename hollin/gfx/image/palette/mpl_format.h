// The fixed values of the palette files.
#pragma once

#include <cstdint>

/// The high four bits of a file's first byte. A file holds either whole palettes for all images,
/// or for some images a set of sub-palettes. Unknown values read as `GXMPL_SET_MAPPED_RGB`.
enum GxMplLayout : uint8_t {
    GXMPL_SET_RGB = 0,
    GXMPL_SET_MAPPED_RGB = 1,  ///< Each colour follows the index of the entry that it replaces.
    GXMPL_WHOLE_RGB = 2,
    GXMPL_WHOLE_565 = 3,
    GXMPL_SET_565 = 4,
    GXMPL_SET_MAPPED_565 = 5,
};

inline constexpr int kMplLayoutShift = 4;
/// When any of these bits of the first byte is set, unused bytes follow every palette.
inline constexpr uint8_t kMplTrailerMask = 0x0F;
inline constexpr uint32_t kMplTrailerSize = 4;
/// The colours of a whole palette whose count byte is 0.
inline constexpr int kMplFullPalette = 256;
