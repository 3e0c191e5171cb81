// Writes ".mpl" palette files. `Colour` is `uint16_t` (RGB565, for run-length images) or `Rgb`
// (for 8-bit images). With `trailers` every palette is followed by the format's unused bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/pzd_writer.h"

namespace formats {

/// Whole palettes of 1 to 256 colours, of which one is chosen for all images.
Bytes writeMpl(const std::vector<Palette565>& palettes, bool trailers = false);
Bytes writeMpl(const std::vector<RgbPalette>& palettes, bool trailers = false);

template <class Colour>
struct SubPalette {
    std::vector<Colour> colours;
    /// The entry that each colour replaces. When any sub-palette of a file names its entries, those
    /// that do not are written as replacing 0, 1, 2 and so on.
    std::vector<uint8_t> entries = {};
};

/// The recolourings of one image, which its frame parts choose by effect code.
template <class Colour>
struct PaletteSet {
    uint16_t image = 0;
    std::vector<SubPalette<Colour>> subPalettes;
};

Bytes writeMplSets(const std::vector<PaletteSet<uint16_t>>& sets, bool trailers = false);
Bytes writeMplSets(const std::vector<PaletteSet<Rgb>>& sets, bool trailers = false);

}  // namespace formats
