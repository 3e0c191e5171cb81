// Writes the image files: run-length, 8-bit and region. Pass a result to `writeStandAlone` or
// `writePackage`. Whatever a format cannot hold throws `std::invalid_argument`.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/sprite_section.h"

namespace formats {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

using RgbPalette = std::vector<Rgb>;
using Palette565 = std::vector<uint16_t>;

/// As a pixel of a run-length image: nothing is drawn.
inline constexpr int kTransparent = -1;

/// Palette indexes, the top row first.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;
};

/// Turns RGB565 pixels into indexes of `palette`, to which new colours are added. Pixels that are
/// `kTransparent` stay so.
IndexedImage indexColours(int width, int height, const std::vector<int>& colours,
                          Palette565& palette);

/// The run codes of one image, each row closed by its end-of-line code.
Bytes encodeRuns(const IndexedImage& image);

enum class Packing {
    None,
    EachImage,
    WholeBody,  ///< Run-length files only.
};

struct RunLengthImage {
    IndexedImage image;
    Palette565 palette = {};  ///< Written when the file has no global palette.
    uint8_t keptByte = 0;
};

struct RunLengthPzd {
    Palette565 palette;  ///< Up to 255 colours. Empty when every image has its own.
    std::vector<RunLengthImage> images;
    Packing packing = Packing::None;
};

SpritePart writePzd(const RunLengthPzd& file);

struct EightBitImage {
    IndexedImage image;
    RgbPalette palette = {};         ///< Written when the file has no global palette.
    std::vector<uint8_t> uses = {};  ///< The global entries that make up this image's palette.
};

/// With a global palette the images use it as it is, unless any of them lists its `uses`.
struct EightBitPzd {
    RgbPalette palette;
    std::vector<EightBitImage> images;
    Packing packing = Packing::None;
};

SpritePart writePzd(const EightBitPzd& file);

struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct RegionPzd {
    RgbPalette palette;
    IndexedImage atlas;
    std::vector<Region> regions;
    Packing packing = Packing::None;
};

SpritePart writePzd(const RegionPzd& file);

/// One colour as the sprite files store it.
void writeColour(ByteWriter& out, Rgb colour);
void writeColour(ByteWriter& out, uint16_t colour);

}  // namespace formats
