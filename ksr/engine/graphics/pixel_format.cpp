/*
 * Converts decoded B, G, R, A pictures into texel arrays ready for a texture. Each pixel is
 * premultiplied, packed by the function chosen for the format, and stored in a buffer whose sides
 * are rounded up to powers of two.
 */
#include "ksr/engine/graphics/pixel_format.h"

#include <array>
#include <cstring>

#include "ksr/engine/graphics/codecs/decoded_image.h"

namespace {

constexpr int kSmallestTextureSide = 8;
constexpr unsigned kOpaque = 255;
constexpr unsigned kMostAlphaOfClearBit = 192;

struct Pixel {
    unsigned r;
    unsigned g;
    unsigned b;
    unsigned a;
};

/// A wholly transparent pixel keeps its colour.
Pixel premultiplied(const uint8_t* bgra) {
    const Pixel p{bgra[2], bgra[1], bgra[0], bgra[3]};
    if (p.a == 0 || p.a == kOpaque) {
        return p;
    }
    // Division truncates: a red of 200 with alpha 128 becomes 25600 / 255 = 100.
    return {p.r * p.a / kOpaque, p.g * p.a / kOpaque, p.b * p.a / kOpaque, p.a};
}

std::array<uint8_t, 4> packRgba8888(Pixel p) {
    return {static_cast<uint8_t>(p.r), static_cast<uint8_t>(p.g), static_cast<uint8_t>(p.b),
            static_cast<uint8_t>(p.a)};
}

uint16_t packRgb565(Pixel p) {
    // The low bits are dropped: red 255, green 128, blue 0 gives 31 << 11 | 32 << 5, or 0xFC00.
    return static_cast<uint16_t>((p.r >> 3) << 11 | (p.g >> 2) << 5 | p.b >> 3);
}

uint16_t packRgba4444(Pixel p) {
    return static_cast<uint16_t>((p.r >> 4) << 12 | (p.g >> 4) << 8 | (p.b >> 4) << 4 | p.a >> 4);
}

uint16_t packRgba5551(Pixel p) {
    // One bit has to stand for the alpha: 192 clears it and 193 sets it.
    const unsigned alphaBit = p.a > kMostAlphaOfClearBit ? 1 : 0;
    return static_cast<uint16_t>((p.r >> 3) << 11 | (p.g >> 3) << 6 | (p.b >> 3) << 1 | alphaBit);
}

template <auto Pack>
std::vector<uint8_t> convertWith(const uint8_t* picture, int width, int height) {
    using Texel = decltype(Pack(Pixel{}));
    // The packer's return type sets the texel size. A picture 10 wide is padded to 16, so a 16-bit
    // row takes 32 bytes.
    const size_t rowSize = paddedTextureSide(width) * sizeof(Texel);
    std::vector<uint8_t> texels(rowSize * paddedTextureSide(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* row = &texels[y * rowSize];
        for (int x = 0; x < width; ++x, picture += kBytesPerDecodedPixel) {
            const Texel texel = Pack(premultiplied(picture));
            // Copying bytes avoids writing through a cast pointer into the byte buffer.
            std::memcpy(row + x * sizeof texel, &texel, sizeof texel);
        }
    }
    return texels;
}

}  // namespace

// 100 gives 128, while 128 stays 128.
int paddedTextureSide(int pictureSide) {
    int side = kSmallestTextureSide;
    while (side < pictureSide) {
        side *= 2;
    }
    return side;
}

std::vector<uint8_t> convertPicture(const uint8_t* picture, int width, int height,
                                    Texture2DPixelFormat format) {
    switch (format) {
        case PIXEL_FORMAT_RGB565:
            return convertWith<packRgb565>(picture, width, height);
        case PIXEL_FORMAT_RGBA4444:
            return convertWith<packRgba4444>(picture, width, height);
        case PIXEL_FORMAT_RGBA5551:
            return convertWith<packRgba5551>(picture, width, height);
        default:
            return convertWith<packRgba8888>(picture, width, height);
    }
}
