#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kBytesPerDecodedPixel = 4;

/// Rows from the top, each pixel the bytes B, G, R, A, not premultiplied.
struct DecodedImage {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

/// Within these limits, far beyond any handset's textures, every byte count fits 32 bits.
constexpr bool isSupportedPictureSize(int64_t width, int64_t height) {
    constexpr int64_t kLongestSide = 1 << 14;
    constexpr int64_t kMostPixels = 1 << 26;
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide &&
           width * height <= kMostPixels;
}
