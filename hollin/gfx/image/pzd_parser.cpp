/*
 * Reads an image file's header, global palette and index table, then decodes single images from
 * their records. The reads in `Open` follow the order of the file, so they cannot be rearranged.
 * The header flags decide where an image gets its colours: from the global palette, from its own
 * list of indexes into that palette, or from its own triples.
 */
#include "hollin/gfx/image/pzd_parser.h"

#include <utility>

#include "hollin/gfx/image/pzx_dib8.h"

namespace {

// Flags 0x01 answer true. 0x41 answers false, since every image brings its own colours, but 0x51
// answers true again because `GXPZD_FLAG_GLOBAL_ONLY` overrides the own colours.
bool hasGlobalPalette(uint8_t flags) {
    const bool everyImageHasColours =
        (flags & GXPZD_FLAG_OWN_COLOURS) != 0 && (flags & GXPZD_FLAG_GLOBAL_ONLY) == 0;
    return (flags & GXPZD_FLAG_GLOBAL_PALETTE) != 0 && !everyImageHasColours;
}

}  // namespace

bool CGxPZDParser::Open() {
    if (!CGxPZxParserBase::Open()) {
        return false;
    }
    // A parser that is already open does not decode its tables a second time.
    if (IsOpen() || (DecodeHeader(true) && DecodeTables())) {
        MarkOpened();
    }
    return IsOpen();
}

void CGxPZDParser::Close() {
    CGxPZxParserBase::Close();
    m_header = {};
    m_palette.clear();
    m_bitmapPalette.clear();
    m_savedPalette.reset();
}

bool CGxPZDParser::DecodeHeader(bool check) {
    return ReadHeader(check, 0) && HasRequiredType();
}

bool CGxPZDParser::ReadHeader(bool check, uint32_t bytesBeforeFlags) {
    m_header = {};
    if (check && !ReadFileHeader(GXPZX_CONTENTS_PZD, kPzdTag)) {
        return false;
    }
    StreamReader reader = Reader();
    m_header.type = reader.U8();
    m_header.count = reader.U16();
    // Some kinds of file have extra bytes here; the region parser, for one, passes 1.
    reader.Skip(bytesBeforeFlags);
    m_header.flags = reader.U8();
    return reader.Ok();
}

bool CGxPZDParser::DecodeTables() {
    if (hasGlobalPalette(m_header.flags) && !ReadGlobalPalette()) {
        return false;
    }
    return ReadIndexTable(m_header.count);
}

bool CGxPZDParser::ReadGlobalPalette() {
    StreamReader reader = Reader();
    // A count byte precedes the colours, so 16 colours are 1 + 48 bytes.
    m_palette = reader.Bytes(reader.U8() * kRgbColourSize);
    UpdateBitmapPalette();
    return !m_palette.empty();
}

ImageData CGxPZDParser::DecodeImageData(uint16_t index, tagImageInfo* info) {
    *info = {};
    StreamReader reader = ItemReader(index);
    // Without this flag the record starts with a palette that must be read even if unneeded,
    // because the pixel rows come right after it.
    if ((m_header.flags & GXPZD_FLAG_GLOBAL_ONLY) == 0) {
        const bool colours = (m_header.flags & GXPZD_FLAG_OWN_COLOURS) != 0;
        ReadPalette(reader, colours ? kRgbColourSize : 1, info);
    }
    return ReadPixelRows(reader, info);
}

void CGxPZDParser::ReadPalette(StreamReader& reader, uint32_t entrySize, tagImageInfo* info) {
    const uint8_t count = reader.U8();
    info->palette = reader.Bytes(count * entrySize);
    info->paletteCount = count;
}

ImageData CGxPZDParser::ReadPixelRows(StreamReader& reader, tagImageInfo* info) {
    const uint32_t packedSize = reader.U32();
    info->width = reader.U16();
    info->height = reader.U16();
    // The unpacked size is worked out from the dimensions, not read from the file. BMP rows are
    // padded to a multiple of four bytes, so a 5 by 4 image unpacks to 8 * 4 = 32 bytes.
    info->dataSize = static_cast<uint32_t>(CGcxDIB8::strideOf(info->width) * info->height);
    std::vector<uint8_t> rows = reader.Unpack(packedSize, info->dataSize);
    return reader.Ok() ? ImageData(std::move(rows)) : std::nullopt;
}

void CGxPZDParser::SetPalette(std::vector<uint8_t> triples) {
    if (!triples.empty()) {
        // Only the first replacement saves the palette. A second one in a row would otherwise save
        // the first replacement over the file's own colours.
        if (!m_savedPalette) {
            m_savedPalette = std::move(m_palette);
        }
        m_palette = std::move(triples);
    } else if (m_savedPalette) {
        m_palette = std::move(*m_savedPalette);
        // Emptied so that the next replacement saves the file's palette again.
        m_savedPalette.reset();
    }
    UpdateBitmapPalette();
}

void CGxPZDParser::UpdateBitmapPalette() {
    m_bitmapPalette = quadsFromTriples(m_palette);
}
