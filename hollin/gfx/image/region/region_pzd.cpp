/*
 * Serves images that are rectangles of one atlas picture. Opening reads the palette, the position
 * of the rectangle table and an index table for the atlas alone. `GetBitmap` reads a rectangle,
 * has the atlas decoded on first use and returns a light bitmap that draws from it. The parser
 * holds the atlas until `Close`, but each region bitmap holds it too and so can still draw
 * afterwards.
 */
#include "hollin/gfx/image/region/region_pzd.h"

#include "hollin/gfx/image/region/region_bitmap.h"

namespace {

constexpr uint32_t kUnusedHeaderBytes = 1;
constexpr uint32_t kRegionRecordSize = 9;
constexpr uint32_t kUnusedRegionBytes = 1;

}  // namespace

void CGxRegionPZDParser::Close() {
    CGxPZDParser::Close();
    m_regionTableOffset = 0;
    m_atlas.Reset();
}

bool CGxRegionPZDParser::DecodeHeader(bool check) {
    return ReadHeader(check, kUnusedHeaderBytes) && HasRequiredType();
}

bool CGxRegionPZDParser::DecodeTables() {
    // The palette is read whatever the header flags say, and a file without colours does not open.
    if (!ReadGlobalPalette()) {
        return false;
    }
    StreamReader reader = Reader();
    m_regionTableOffset = reader.U32();
    // The header's count is the number of rectangles, so it must not size this table.
    return reader.Ok() && ReadIndexTable(1);
}

ImageData CGxRegionPZDParser::DecodeImageData(uint16_t index, tagImageInfo* info) {
    *info = {};
    StreamReader reader = ItemReader(index);
    return ReadPixelRows(reader, info);
}

std::optional<TGXRECT> CGxRegionPZDParser::ReadRegion(int index) {
    if (index < 0 || index >= m_header.count) {
        return std::nullopt;
    }
    StreamReader reader = Reader();
    reader.SeekTo(m_regionTableOffset);
    // Each record has one unused byte before its four 16-bit fields. The fields of index 2
    // therefore start 2 * 9 + 1 = 19 bytes into the table.
    reader.Skip(kRegionRecordSize * static_cast<uint32_t>(index) + kUnusedRegionBytes);
    TGXRECT region;
    for (int16_t* field : {&region.x, &region.y, &region.w, &region.h}) {
        *field = reader.I16();
        // A negative position or size makes the whole record count as damaged.
        reader.Require(*field >= 0);
    }
    return reader.Ok() ? std::optional(region) : std::nullopt;
}

std::unique_ptr<CGxPZxDIB8> CGxRegionPZD::GetDIB8(int index) {
    tagImageInfo info;
    const ImageData rows = DecodeImage(index, &info);
    // The atlas gets the global palette that is current when it is made.
    return rows ? MakeDIB8(info, GetParser()->GetBitmapPalette(), *rows) : nullptr;
}

CGxPZxBitmap* CGxRegionPZD::GetBitmap(int index, const tagEffect* /*effect*/, int16_t* /*dx*/,
                                      int16_t* /*dy*/, int /*first*/) {
    auto* parser = ParserAs<CGxRegionPZDParser>();
    // The rectangle is read before the atlas is looked at, so a bad index never causes a decode.
    const std::optional<TGXRECT> region = IsOpen() ? parser->ReadRegion(index) : std::nullopt;
    if (!region) {
        return nullptr;
    }
    // While there is no atlas, each call tries again to make one; a region bitmap made without it
    // has a size but draws nothing.
    if (parser->GetAtlas() == nullptr) {
        parser->SetAtlas(ConvertBitmap(GetDIB8(CGxRegionPZDParser::kAtlasIndex)));
    }
    auto* bitmap = new CGxPZxRegionBitmap(*region);
    bitmap->SetSourceBitmap(parser->GetAtlas());
    return bitmap;
}
