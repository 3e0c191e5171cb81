// The formats in which textures are kept, and the conversion into them.
#pragma once

#include <cstdint>
#include <vector>

/// Any other value is converted like RGBA8888, but is never uploaded.
enum Texture2DPixelFormat : int {
    PIXEL_FORMAT_RGBA8888 = 0,
    PIXEL_FORMAT_RGB565 = 1,
    PIXEL_FORMAT_RGBA4444 = 2,
    PIXEL_FORMAT_RGBA5551 = 3,
    PIXEL_FORMAT_PVRTC_2BPP = 5,
    PIXEL_FORMAT_PVRTC_4BPP = 6,
};

/// The side of the texture that holds a picture: a power of two, at least 8.
int paddedTextureSide(int pictureSide);

/// Premultiplies a picture of B, G, R, A bytes, packs it and pads it with zeros.
std::vector<uint8_t> convertPicture(const uint8_t* picture, int width, int height,
                                    Texture2DPixelFormat format);
