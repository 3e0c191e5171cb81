/*
 * Decodes an 8-bit image to a DIB, changes its pixels or palette in place by a list of effect
 * codes, and only then converts it to a bitmap. GetBitmap drives this: ApplyEffect sends each code
 * that changes images to one routine through a table, and every routine works on the result of the
 * one before, so the order of codes matters. Rotations and flips also move the part's offset with
 * the picture, using the size that the image had before that step.
 */
#include "hollin/gfx/image/effect/effect_pzd.h"

#include <algorithm>
#include <cstddef>

#include "hollin/gfx/image/palette/mpl.h"
#include "hollin/gfx/image/pzx_bitmap.h"

namespace {

/// A DIB's pixels in stored order: row 0 is the bottom of the picture.
struct StoredRows {
    explicit StoredRows(const CGxPZxDIB8& dib) : pixels(dib.InfoImagePos()) {
        dib.InfoImageSize(width, height);
    }
    uint8_t* operator[](int row) const {
        return pixels + static_cast<ptrdiff_t>(row * CGcxDIB8::strideOf(width));
    }

    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

bool hasOffset(const CGxEffectPZD::EffectCall& call) {
    return call.dx != nullptr && call.dy != nullptr;
}

/// Where something of this size lands when it is mirrored about the origin.
int16_t mirrored(int16_t offset, int size) {
    // The far edge becomes the near one, so the size counts too: offset 3 with size 10 spans 3 to
    // 13, which mirrors to -13 to -3, and the result is -13.
    return static_cast<int16_t>(-(offset + size));
}

void rotate(CGxPZxDIB8* dib, const CGxEffectPZD::EffectCall& call, bool clockwise) {
    const StoredRows from(*dib);
    CGxPZxDIB8 turned;
    if (!turned.CreateCompatible(dib, from.height, from.width)) {
        return;
    }
    const StoredRows to(turned);
    for (int row = 0; row < from.height; ++row) {
        for (int column = 0; column < from.width; ++column) {
            // Row 0 is the bottom, so a clockwise turn sends the bottom left pixel, from[0][0], to
            // the top left, to[width - 1][0]. Writing into a second image is needed because width
            // and height change places.
            uint8_t& pixel =
                clockwise ? to[from.width - 1 - column][row] : to[column][from.height - 1 - row];
            pixel = from[row][column];
        }
    }
    dib->TakeImage(turned);
    // The sizes in `from` were read before the image was replaced, and the offset formulas need
    // those old ones. Both offsets are copied first because each new value comes from the other
    // axis.
    if (hasOffset(call)) {
        const int16_t x = *call.dx;
        const int16_t y = *call.dy;
        *call.dx = clockwise ? mirrored(y, from.height) : y;
        *call.dy = clockwise ? x : mirrored(x, from.width);
    }
}

}  // namespace

CGxPZxBitmap* CGxEffectPZD::GetBitmap(int index, const tagEffect* effect, int16_t* dx, int16_t* dy,
                                      int first) {
    std::unique_ptr<CGxPZxDIB8> dib = GetDIB8(index);
    if (dib && effect != nullptr) {
        // The cast loses nothing, as GetDIB8 gives null for an index outside 0 to UINT16_MAX.
        ApplyEffect(dib.get(), static_cast<uint16_t>(index), effect, dx, dy, first);
    }
    return GXPZX_CallHookImageCB(ConvertBitmap(std::move(dib)));
}

bool CGxEffectPZD::ApplyEffect(CGxPZxDIB8* dib, uint16_t index, const tagEffect* effect,
                               int16_t* dx, int16_t* dy, int first) {
    // By code, from 1. The last one serves every palette code.
    static constexpr void (*kRoutines[])(CGxPZxDIB8*, const EffectCall&) = {
        DoEffect_ROTATE_CW90, DoEffect_ROTATE_CCW90,  DoEffect_FLIP_LR,
        DoEffect_FLIP_UD,     DoEffect_ChangePalette,
    };
    for (int position = 0; position < effect->count; ++position) {
        const uint8_t code = effect->codes[position];
        // This test also guards the table: code 0 would give slot -1. A flip code that is switched
        // off is skipped whole, so the offset stays put as well.
        if (changesImage(code)) {
            // Code 3 gives slot 2, while codes 5 and 42 both give slot 4; the routine there gets
            // the code itself to find its sub-palette.
            const int slot = std::min<int>(code, EFFECT_PALETTE_FIRST) - 1;
            // Withholding dx alone is enough, since hasOffset wants both pointers. With `first` 2,
            // positions 0 and 1 change only the image; with -1 every position may move the offset.
            kRoutines[slot](dib, {index, code, m_mpl, position < first ? nullptr : dx, dy});
        }
    }
    return true;
}

void CGxEffectPZD::DoEffect_ROTATE_CW90(CGxPZxDIB8* dib, const EffectCall& call) {
    rotate(dib, call, true);
}

void CGxEffectPZD::DoEffect_ROTATE_CCW90(CGxPZxDIB8* dib, const EffectCall& call) {
    rotate(dib, call, false);
}

void CGxEffectPZD::DoEffect_FLIP_LR(CGxPZxDIB8* dib, const EffectCall& call) {
    const StoredRows rows(*dib);
    for (int row = 0; row < rows.height; ++row) {
        // Only `width` pixels are reversed, not the whole stride, or padding bytes would move into
        // the picture.
        std::reverse(rows[row], rows[row] + rows.width);
    }
    if (hasOffset(call)) {
        *call.dx = mirrored(*call.dx, rows.width);
    }
}

void CGxEffectPZD::DoEffect_FLIP_UD(CGxPZxDIB8* dib, const EffectCall& call) {
    const StoredRows rows(*dib);
    // Stopping at half the height keeps rows from being swapped back. With 5 rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int row = 0; row < rows.height / 2; ++row) {
        std::swap_ranges(rows[row], rows[row] + rows.width, rows[rows.height - 1 - row]);
    }
    if (hasOffset(call)) {
        *call.dy = mirrored(*call.dy, rows.height);
    }
}

void CGxEffectPZD::DoEffect_ChangePalette(CGxPZxDIB8* dib, const EffectCall& call) {
    const ChangePalettePtr change =
        call.mpl != nullptr ? call.mpl->GetEffectChange(call.index, call.code) : nullptr;
    if (!change || change->rgb565) {
        return;
    }
    constexpr size_t kQuadSize = CGcxDIB8::kPaletteEntrySize;
    const std::vector<uint8_t> quads = quadsFromTriples(change->colours);
    const size_t entries = dib->GetColourCount();
    // A change of every entry has no map, and a change of some entries needs one.
    if (quads.size() == entries * kQuadSize) {
        if (change->map.empty()) {
            dib->CopyPalette(quads.data());
        }
        return;
    }
    // An empty map makes no passes, so a change without colours, or one of another size without a
    // map, leaves the palette as it was. Entries past the DIB's palette are skipped.
    for (size_t i = 0; i < change->map.size(); ++i) {
        if (change->map[i] < entries) {
            std::copy_n(&quads[i * kQuadSize], kQuadSize,
                        dib->GetPalettePtr() + change->map[i] * kQuadSize);
        }
    }
}
