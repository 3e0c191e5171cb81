// The code stream of a run-length image: 16-bit little-endian codes at any address, each a skip of
// transparent pixels, a literal run followed by one palette index per pixel, or a mark.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint16_t kRunEndOfImage = 0xFFFF;
inline constexpr uint16_t kRunEndOfLine = 0xFFFE;
inline constexpr uint16_t kRunLiteralBit = 0x8000;
inline constexpr uint16_t kRunLengthMask = 0x7FFF;
inline constexpr int kRunCodeSize = 2;

/// An index is a byte and is not checked while drawing, so every palette has room for this many.
inline constexpr int kRunPaletteCapacity = 256;

inline uint16_t readRunCode(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

/// Whether the workers can trust these bytes as a `width` x `height` image: the stream ends within
/// `size`, every line is exactly `width` long and there are no more than `height` lines.
bool validateRunCodes(const uint8_t* codes, size_t size, int width, int height);
