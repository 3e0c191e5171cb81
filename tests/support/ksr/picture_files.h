// Picture files written and read by libpng and libjpeg, to hold the engine's decoders against.
#pragma once

#include <png.h>

#include <cstdint>
#include <vector>

namespace support {

using FileBytes = std::vector<uint8_t>;

struct PngSource {
    int width = 1;
    int height = 1;
    int colorType = PNG_COLOR_TYPE_RGBA;
    int depth = 8;
    FileBytes samples;  ///< One byte each (two at depth 16), with no padding between rows.
    std::vector<png_color> palette;
    FileBytes paletteAlphas;
    int filters = PNG_ALL_FILTERS;
    int interlace = PNG_INTERLACE_NONE;
    size_t largestDataChunk = 8192;
};

FileBytes encodePng(const PngSource& source);
/// A picture of one colour, given as 0xRRGGBBAA.
FileBytes plainPng(int width, int height, uint32_t rgba);
/// The bytes B, G, R, A for each pixel; empty when libpng refuses the file.
FileBytes decodeWithLibpng(const FileBytes& file);

/// At the best quality. One sample a pixel makes it grey, three make it RGB.
FileBytes encodeJpeg(int width, int height, const FileBytes& samples);

}  // namespace support
