/*
 * Reads files of run-length images and makes bitmaps from their records. The parser takes the
 * header, an optional shared palette, an optional packed body and the index table, then decodes
 * single records on request. The container joins the codes with either the shared palette or one
 * read from the record.
 */
#include "hollin/gfx/image/zero/zero_pzd.h"

#include <utility>

#include "hollin/gfx/image/palette/mpl.h"

void CGxZeroPZDParser::Close() {
    CGxPZDParser::Close();
    m_globalColours.clear();
}

bool CGxZeroPZDParser::DecodeHeader(bool check) {
    return ReadHeader(check, 0) && (HasRequiredType() || HasBody());
}

bool CGxZeroPZDParser::DecodeTables() {
    StreamReader reader = Reader();
    // The reader moves forward only as fields are taken, so the palette has to be read before the
    // body that follows it.
    if (HasGlobalPalette()) {
        m_globalColours = reader.Bytes(reader.U8() * kRgb565ColourSize);
    }
    if (HasBody()) {
        ReadFromBody(reader.PackedBody());
    }
    return reader.Ok() && ReadIndexTable(m_header.count);
}

ImageData CGxZeroPZDParser::DecodeImageData(uint16_t index, tagImageInfo* info) {
    // Reset before any read, so that a failed decode leaves 0 and not the size of the image
    // before.
    g_nHIZeroSize = 0;
    *info = {};
    StreamReader reader = ItemReader(index);
    if (!HasGlobalPalette()) {
        ReadPalette(reader, kRgb565ColourSize, info);
    }
    info->width = reader.U16();
    info->height = reader.U16();
    info->keptByte = reader.U8();
    reader.Skip(kZeroReservedBytes);
    info->dataSize = reader.U32();
    const uint32_t packedSize = reader.U32();
    std::vector<uint8_t> codes = reader.Unpack(packedSize, info->dataSize);
    if (!reader.Ok()) {
        return std::nullopt;
    }
    g_nHIZeroSize = info->dataSize;
    return codes;
}

bool CGxZeroPZD::Open() {
    if (!CGxPZD::Open()) {
        return false;
    }
    // The records now come from the unpacked body, so the resource is no longer needed.
    if (Parser().HasBody()) {
        ReleaseResource();
    }
    if (Parser().HasGlobalPalette() && !m_palette) {
        m_palette = makeRef<CGxPalette16>(decodeColours(Parser().GetGlobalColours()));
    }
    return true;
}

CGxPZxBitmap* CGxZeroPZD::GetBitmap(int index, const tagEffect* /*effect*/, int16_t* /*dx*/,
                                    int16_t* /*dy*/, int /*first*/) {
    return GXPZX_CallHookImageCB(DecodeBitmap(index).Detach());
}

void CGxZeroPZD::SetPalette16(SharedColours colours) {
    if (colours) {
        // Only the first replacement saves the palette. After A is replaced by B and then by C,
        // null brings back A.
        if (!m_savedPalette) {
            m_savedPalette = m_palette;
        }
        m_palette = makeRef<CGxPalette16>(std::move(colours));
    } else if (m_savedPalette) {
        m_palette = *m_savedPalette;
        m_savedPalette.reset();
    }
}

Ref<CGxPZxZero> CGxZeroPZD::DecodeBitmap(int index) {
    tagImageInfo info;
    ImageData codes = DecodeImage(index, &info);
    auto image = makeRef<CGxPZxZero>();
    if (!codes || !image->Create(info.width, info.height, std::move(*codes), info.keptByte, true)) {
        return {};
    }
    image->SetPalette16(PaletteFor(info).Get());
    return image;
}

// With a shared palette the images hold the same object, so a recolouring of one shows in the
// others. Without one, each image gets its own, and a palette set through SetPalette16 has no
// effect.
Ref<CGxPalette16> CGxZeroPZD::PaletteFor(const tagImageInfo& info) const {
    return Parser().HasGlobalPalette() ? m_palette
                                       : makeRef<CGxPalette16>(decodeColours(info.palette));
}

void CGxZeroPZD::SelectPalette16(CGxMPL* mpl, int number) {
    if (mpl == nullptr || !mpl->HasLayout(GXMPL_WHOLE_565)) {
        return;
    }
    SharedColours colours = mpl->GetColours16(number);
    // A number for which the MPL has no colours changes nothing, unless it is kOwnPalette, which
    // restores the saved palette.
    if (colours || number == kOwnPalette) {
        SetPalette16(std::move(colours));
    }
}
