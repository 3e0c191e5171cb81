/*
 * Writes palettes in two forms: whole palettes, or sets of sub-palettes that belong to an image.
 * Both open with a byte for layout and trailers, gather one record per palette or set, and append
 * the records behind an index. The colour type picks the layout, and for sets so does the presence
 * of entry numbers.
 */
#include "formats/mpl_writer.h"

#include <stdexcept>

#include "hollin/gfx/image/palette/mpl_format.h"

namespace formats {
namespace {

PartWriter beginFile(GxMplLayout layout, bool trailers) {
    PartWriter out;
    // The lowest bit says whether trailers follow, and the layout sits above it.
    out.u8((layout << kMplLayoutShift) | (trailers ? 1 : 0));
    return out;
}

// Callers check the colour count first, because it goes into a single byte here.
template <class Colour>
void writePalette(ByteWriter& out, const SubPalette<Colour>& palette, bool mapped, bool trailers) {
    if (!palette.entries.empty() && palette.entries.size() != palette.colours.size()) {
        throw std::invalid_argument("a sub-palette needs one entry number for each colour");
    }
    out.u8(palette.colours.size());
    for (size_t i = 0; i < palette.colours.size(); ++i) {
        if (mapped) {
            // Once a file is mapped, every colour needs an entry number, so a palette without any
            // gets its own positions.
            out.u8(palette.entries.empty() ? i : palette.entries[i]);
        }
        writeColour(out, palette.colours[i]);
    }
    out.zeros(trailers ? kMplTrailerSize : 0);
}

template <class Colour>
Bytes writeWhole(const std::vector<std::vector<Colour>>& palettes, GxMplLayout layout,
                 bool trailers) {
    PartWriter out = beginFile(layout, trailers);
    out.u8(checkedCount(palettes.size(), UINT8_MAX, "palettes"));
    std::vector<Bytes> records;
    for (const std::vector<Colour>& colours : palettes) {
        // A full palette of 256 colours wraps to 0 in the count byte. An empty palette would write
        // the same byte, so it is refused.
        if (checkedCount(colours.size(), kMplFullPalette, "palette colours") == 0) {
            throw std::invalid_argument("a whole palette needs at least one colour");
        }
        ByteWriter record;
        writePalette(record, SubPalette<Colour>{colours}, false, trailers);
        records.push_back(record.data());
    }
    out.indexedRecords(records);
    return out.data();
}

template <class Colour>
bool namesEntries(const std::vector<PaletteSet<Colour>>& sets) {
    for (const PaletteSet<Colour>& set : sets) {
        for (const SubPalette<Colour>& palette : set.subPalettes) {
            if (!palette.entries.empty()) {
                return true;
            }
        }
    }
    return false;
}

template <class Colour>
Bytes writeSets(const std::vector<PaletteSet<Colour>>& sets, GxMplLayout plainLayout,
                GxMplLayout mappedLayout, bool trailers) {
    // Must be settled before the first byte, since the layout byte holds for all sets. One
    // sub-palette with entries is enough to make the whole file mapped.
    const bool mapped = namesEntries(sets);
    PartWriter out = beginFile(mapped ? mappedLayout : plainLayout, trailers);
    out.u16(checkedCount(sets.size(), UINT16_MAX, "palette sets"));
    std::vector<Bytes> records;
    for (const PaletteSet<Colour>& set : sets) {
        // The image numbers gather in the file's head, in the same order as the records that
        // follow the index.
        out.u16(set.image);
        ByteWriter record;
        record.u8(checkedCount(set.subPalettes.size(), UINT8_MAX, "sub-palettes"));
        for (const SubPalette<Colour>& palette : set.subPalettes) {
            checkedCount(palette.colours.size(), UINT8_MAX, "sub-palette colours");
            writePalette(record, palette, mapped, trailers);
        }
        records.push_back(record.data());
    }
    out.indexedRecords(records);
    return out.data();
}

}  // namespace

Bytes writeMpl(const std::vector<Palette565>& palettes, bool trailers) {
    return writeWhole(palettes, GXMPL_WHOLE_565, trailers);
}

Bytes writeMpl(const std::vector<RgbPalette>& palettes, bool trailers) {
    return writeWhole(palettes, GXMPL_WHOLE_RGB, trailers);
}

Bytes writeMplSets(const std::vector<PaletteSet<uint16_t>>& sets, bool trailers) {
    return writeSets(sets, GXMPL_SET_565, GXMPL_SET_MAPPED_565, trailers);
}

Bytes writeMplSets(const std::vector<PaletteSet<Rgb>>& sets, bool trailers) {
    return writeSets(sets, GXMPL_SET_RGB, GXMPL_SET_MAPPED_RGB, trailers);
}

}  // namespace formats
