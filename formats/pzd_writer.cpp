/*
 * Writes run-length, 8-bit and region images as tagged parts. All three open with a type and a
 * count, then flags and any global palette, and keep their pixels in indexed records. An empty
 * global palette means that each image record carries its own colours, except in region files,
 * which write the global one regardless. Pixels are checked just before they are encoded, so the
 * loops behind the check can rely on the sizes.
 */
#include "formats/pzd_writer.h"

#include <algorithm>
#include <stdexcept>

#include "hollin/gfx/blit/run_codes.h"
#include "hollin/gfx/image/pzd_format.h"

namespace formats {
namespace {

/// A longer literal run would read as one of the two end marks.
constexpr int kMaxImageSide = kRunLengthMask - 2;

// `lowestPixel` is `kTransparent` for run-length images and 0 for 8-bit ones, which have no way to
// leave a pixel out.
void checkImage(const IndexedImage& image, int lowestPixel) {
    checkedCount(image.width, kMaxImageSide, "pixels of width");
    checkedCount(image.height, kMaxImageSide, "pixels of height");
    // Both encoders walk the pixels by width and height alone, so a shorter list would be read
    // past its end.
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        throw std::invalid_argument("an image needs exactly width x height pixels");
    }
    for (const int pixel : image.pixels) {
        if (pixel < lowestPixel || pixel > UINT8_MAX) {
            throw std::invalid_argument("pixel " + std::to_string(pixel) + " is no palette index");
        }
    }
}

template <class Colour>
void writePalette(ByteWriter& out, const std::vector<Colour>& palette) {
    out.u8(checkedCount(palette.size(), UINT8_MAX, "palette colours"));
    for (const Colour& colour : palette) {
        writeColour(out, colour);
    }
}

PartWriter beginFile(GxPzdType type, size_t count) {
    PartWriter out;
    out.u8(type).u16(checkedCount(count, UINT16_MAX, "images"));
    return out;
}

Bytes runLengthRecord(const RunLengthImage& entry, bool ownPalette, bool packed) {
    ByteWriter out;
    if (ownPalette) {
        writePalette(out, entry.palette);
    }
    const Bytes codes = encodeRuns(entry.image);
    // The unpacked size is written in either case; the packed size is 0 when the codes are stored
    // as they are.
    const Bytes stored = packed ? deflated(codes) : codes;
    out.u16(entry.image.width).u16(entry.image.height).u8(entry.keptByte);
    out.zeros(kZeroReservedBytes).u32(codes.size()).u32(packed ? stored.size() : 0).bytes(stored);
    return out.data();
}

/// Rows go bottom-up, each padded to a multiple of four bytes.
void writePixelRows(ByteWriter& out, const IndexedImage& image, Packing packing) {
    if (packing == Packing::WholeBody) {
        throw std::invalid_argument("only a run-length file can be packed as a whole");
    }
    checkImage(image, 0);
    ByteWriter rows;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            rows.u8(image.pixels[y * image.width + x]);
        }
        // A width of 5 gives 3 zeros. The outer remainder turns 4 into 0 for widths that are
        // already a multiple of four.
        rows.zeros((4 - image.width % 4) % 4);
    }
    const bool packed = packing == Packing::EachImage;
    const Bytes stored = packed ? deflated(rows.data()) : rows.data();
    // A packed size of 0 marks rows that are stored unpacked.
    out.u32(packed ? stored.size() : 0).u16(image.width).u16(image.height).bytes(stored);
}

// One image that lists its `uses` clears the global-only flag for the whole file. The other images
// then write a list too, with a count of 0 if theirs is empty.
uint8_t paletteFlags(const EightBitPzd& file) {
    if (file.palette.empty()) {
        return GXPZD_FLAG_OWN_COLOURS;
    }
    const bool listsUses = std::any_of(file.images.begin(), file.images.end(),
                                       [](const auto& entry) { return !entry.uses.empty(); });
    return GXPZD_FLAG_GLOBAL_PALETTE | (listsUses ? 0 : GXPZD_FLAG_GLOBAL_ONLY);
}

Bytes eightBitRecord(const EightBitImage& entry, uint8_t flags, Packing packing) {
    ByteWriter out;
    if ((flags & GXPZD_FLAG_OWN_COLOURS) != 0) {
        writePalette(out, entry.palette);
    } else if ((flags & GXPZD_FLAG_GLOBAL_ONLY) == 0) {
        out.u8(checkedCount(entry.uses.size(), UINT8_MAX, "palette entries")).bytes(entry.uses);
    }
    writePixelRows(out, entry.image, packing);
    return out.data();
}

}  // namespace

void writeColour(ByteWriter& out, Rgb colour) {
    out.u8(colour.r).u8(colour.g).u8(colour.b);
}

void writeColour(ByteWriter& out, uint16_t colour) {
    out.u16(colour);
}

// Calls can share one palette, so that several images use the same indexes. It may grow past what
// a file holds; that shows only when the palette or image is written.
IndexedImage indexColours(int width, int height, const std::vector<int>& colours,
                          Palette565& palette) {
    IndexedImage image{width, height, colours};
    for (int& pixel : image.pixels) {
        if (pixel == kTransparent) {
            continue;
        }
        const auto colour = static_cast<uint16_t>(pixel);
        const auto found = std::find(palette.begin(), palette.end(), colour);
        // Taken before the colour is added, because `push_back` may invalidate `found`. A new
        // colour gets the old size as its index: with 3 colours present, it becomes 3.
        pixel = static_cast<int>(found - palette.begin());
        if (found == palette.end()) {
            palette.push_back(colour);
        }
    }
    return image;
}

Bytes encodeRuns(const IndexedImage& image) {
    checkImage(image, kTransparent);
    ByteWriter out;
    auto at = image.pixels.begin();
    for (int y = 0; y < image.height; ++y) {
        const auto rowEnd = at + image.width;
        while (at != rowEnd) {
            const bool skip = *at == kTransparent;
            // A run ends at the first pixel of the other kind or at the row's end, never in the
            // next row. The row -1, -1, 5, 7 gives a skip of 2, a literal run of 2 with the bytes
            // 5 and 7, then the end-of-line code.
            const auto runEnd =
                std::find_if(at, rowEnd, [skip](int p) { return (p == kTransparent) != skip; });
            out.u16((runEnd - at) | (skip ? 0 : kRunLiteralBit));
            if (!skip) {
                // Narrowing to bytes loses nothing: `checkImage` has limited the pixels to 255,
                // and the transparent ones are in skip runs.
                out.bytes(Bytes(at, runEnd));
            }
            at = runEnd;
        }
        out.u16(kRunEndOfLine);
    }
    return out.u16(kRunEndOfImage).data();
}

SpritePart writePzd(const RunLengthPzd& file) {
    const bool wholeBody = file.packing == Packing::WholeBody;
    const bool ownPalettes = file.palette.empty();
    PartWriter out =
        beginFile(wholeBody ? GXPZD_TYPE_ZERO_PACKED : GXPZD_TYPE_ZERO, file.images.size());
    out.u8(ownPalettes ? 0 : GXPZD_FLAG_GLOBAL_PALETTE);
    if (!ownPalettes) {
        writePalette(out, file.palette);
    }
    std::vector<Bytes> records;
    for (const RunLengthImage& entry : file.images) {
        // With `WholeBody` the records stay unpacked here, as they are packed together below.
        records.push_back(runLengthRecord(entry, ownPalettes, file.packing == Packing::EachImage));
    }
    if (wholeBody) {
        // Index and records are built in a writer of their own, so that both end up inside the
        // packed body.
        PartWriter body;
        body.indexedRecords(records);
        out.packedBody(body.data());
    } else {
        out.indexedRecords(records);
    }
    return out.finish(kPzdTag, kPzdVersion);
}

SpritePart writePzd(const EightBitPzd& file) {
    const uint8_t flags = paletteFlags(file);
    PartWriter out = beginFile(GXPZD_TYPE_8BIT, file.images.size());
    out.u8(flags);
    if (!file.palette.empty()) {
        writePalette(out, file.palette);
    }
    std::vector<Bytes> records;
    for (const EightBitImage& entry : file.images) {
        records.push_back(eightBitRecord(entry, flags, file.packing));
    }
    out.indexedRecords(records);
    return out.finish(kPzdTag, kPzdVersion);
}

SpritePart writePzd(const RegionPzd& file) {
    // The count is that of the regions, although the file has just one image record, the atlas.
    PartWriter out = beginFile(GXPZD_TYPE_REGION, file.regions.size());
    out.zeros(1).u8(GXPZD_FLAG_GLOBAL_PALETTE);
    writePalette(out, file.palette);
    // The slot for the offset comes before the atlas record, and the table after it. `pointHere`
    // therefore has to be called once the atlas is written and before the first region.
    const size_t regionTable = out.reserveOffset();
    ByteWriter atlas;
    writePixelRows(atlas, file.atlas, file.packing);
    out.indexedRecords({atlas.data()});
    out.pointHere(regionTable);
    for (const Region& region : file.regions) {
        out.zeros(1).u16(region.x).u16(region.y).u16(region.width).u16(region.height);
    }
    return out.finish(kPzdTag, kPzdVersion);
}

}  // namespace formats
