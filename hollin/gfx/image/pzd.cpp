/*
 * Turns the images of a palette file into DIBs and bitmaps. An image passes through DecodeImage
 * for its rows and details, paletteOf for its colours, MakeDIB8 and then ConvertBitmap; a failure
 * at one step gives null at the end. The global palette is looked up anew for each image, so
 * SelectRgbPalette affects images made afterwards and not those already handed out.
 */
#include "hollin/gfx/image/pzd.h"

#include <optional>

#include "hollin/gfx/image/palette/mpl.h"
#include "hollin/gfx/image/pzx_bitmap.h"

namespace {

using Quads = std::vector<uint8_t>;

std::optional<Quads> pickQuads(const Quads& global, const std::vector<uint8_t>& entries) {
    constexpr size_t kQuadSize = CGcxDIB8::kPaletteEntrySize;
    Quads quads;
    for (const uint8_t entry : entries) {
        // One index past the global palette rejects the whole image. Entry 5 takes bytes 20 to 23.
        if (entry >= global.size() / kQuadSize) {
            return std::nullopt;
        }
        const uint8_t* quad = &global[entry * kQuadSize];
        quads.insert(quads.end(), quad, quad + kQuadSize);
    }
    return quads;
}

std::optional<Quads> paletteOf(const CGxPZDParser& parser, const tagImageInfo& info) {
    const uint8_t flags = parser.GetHeader().flags;
    const bool globalOnly = (flags & GXPZD_FLAG_GLOBAL_ONLY) != 0;
    // The global-only flag wins when both are set. With neither, the image's palette bytes are not
    // colours but indices into the global palette.
    if (!globalOnly && (flags & GXPZD_FLAG_OWN_COLOURS) != 0) {
        return quadsFromTriples(info.palette);
    }
    const Quads& global = parser.GetBitmapPalette();
    if (global.empty()) {
        return std::nullopt;
    }
    return globalOnly ? global : pickQuads(global, info.palette);
}

}  // namespace

bool CGxPZD::Open() {
    if (!CGxPZxBase::Open()) {
        return false;
    }
    m_kind = GetParser()->GetRequiredKind();
    return true;
}

int CGxPZD::GetTotalContentsCount() const {
    return IsOpen() ? GetParser()->GetHeader().count : 0;
}

std::unique_ptr<CGxPZxDIB8> CGxPZD::GetDIB8(int index) {
    tagImageInfo info;
    // Runs first because it fills `info`, which the palette needs, and because it gives nothing on
    // a closed container, so the parser is used only when open.
    const ImageData rows = DecodeImage(index, &info);
    const std::optional<Quads> quads = rows ? paletteOf(*GetParser(), info) : std::nullopt;
    return quads ? MakeDIB8(info, *quads, *rows) : nullptr;
}

CGxPZxBitmap* CGxPZD::GetBitmap(int index, const tagEffect* /*effect*/, int16_t* /*dx*/,
                                int16_t* /*dy*/, int /*first*/) {
    return GXPZX_CallHookImageCB(ConvertBitmap(GetDIB8(index)));
}

const uint8_t* CGxPZD::GetPalette(int& count) const {
    count = IsOpen() ? static_cast<int>(GetParser()->GetPalette().size() / kRgbColourSize) : 0;
    // The pointer leads into the parser's own storage, so it should not be kept across a change of
    // palette or a close.
    return count > 0 ? GetParser()->GetPalette().data() : nullptr;
}

CGxPZxBitmap* CGxPZD::ConvertBitmap(std::unique_ptr<CGxPZxDIB8> dib) {
    auto bitmap = makeRef<CGxPZxBitmap>();
    if (!dib || !bitmap->ConvertBitmap(dib->GetImage())) {
        return nullptr;
    }
    // Unless the handset made a copy, its image lives in the DIB's block from now on.
    dib->SetOwnner(bitmap->IsRealloc());
    // Passes the reference on to the caller. On the failure path above, the Ref drops the bitmap
    // itself.
    return bitmap.Detach();
}

std::unique_ptr<CGxPZxDIB8> CGxPZD::MakeDIB8(const tagImageInfo& info, const Quads& quads,
                                             const std::vector<uint8_t>& rows) {
    auto dib = std::make_unique<CGxPZxDIB8>();
    const int entries = static_cast<int>(quads.size()) / CGcxDIB8::kPaletteEntrySize;
    if (!dib->Create(info.width, info.height, quads.data(), entries, 0, rows.data(),
                     info.dataSize)) {
        return nullptr;
    }
    return dib;
}

ImageData CGxPZD::DecodeImage(int index, tagImageInfo* info) {
    // The range is checked before the cast, which would turn 65536 into image 0.
    if (!IsOpen() || index < 0 || index > UINT16_MAX) {
        return std::nullopt;
    }
    return GetParser()->DecodeImageData(static_cast<uint16_t>(index), info);
}

void CGxPZD::SelectRgbPalette(CGxMPL* mpl, int number) {
    // HasLayout also fails for an MPL that is not open. RGB565 files are refused because the
    // parser's palette is made of triples.
    if (!IsOpen() || mpl == nullptr || !mpl->HasLayout(GXMPL_WHOLE_RGB)) {
        return;
    }
    if (number == kOwnPalette) {
        // An empty palette stands for the file's own. A number that the MPL cannot supply reaches
        // neither branch, and the current palette stays.
        GetParser()->SetPalette({});
    } else if (const ChangePalettePtr palette = mpl->GetParser()->GetChangeAllPalette(number)) {
        GetParser()->SetPalette(palette->colours);
    }
}
