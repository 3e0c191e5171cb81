// The header of an 8-bit BMP image in memory, which may lie at any address.
#pragma once

#include <cstdint>

namespace bmp {

struct Field {
    int offset;
    int size;
};

inline constexpr Field kSignature{0, 2};
inline constexpr Field kFileSize{2, 4};
inline constexpr Field kPixelsStart{10, 4};
inline constexpr Field kInfoSize{14, 4};
inline constexpr Field kWidth{18, 4};
inline constexpr Field kHeight{22, 4};
inline constexpr Field kPlanes{26, 2};
inline constexpr Field kBitCount{28, 2};
inline constexpr Field kImageSize{34, 4};
inline constexpr Field kColorsUsed{46, 4};
inline constexpr Field kColorsImportant{50, 4};

/// 0 without an image.
uint32_t readField(const uint8_t* image, Field field);

/// The bytes of a whole image with a palette of `colors` entries.
int64_t fileSize(int w, int h, int64_t colors);
/// Does nothing without an image.
void writeHeader(uint8_t* image, int w, int h, int colors);
/// Whether this is an 8-bit image with room for its pixels and `colors` palette entries.
bool isImage(const uint8_t* image, int64_t colors);

}  // namespace bmp
