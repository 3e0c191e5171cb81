/*
 * Decodes an image for each request and applies the effect codes to it in their listed order,
 * before the image hook gets it. Flips rewrite the run codes through work buffers that Open
 * allocates, so their sizes must be set before that. Recolouring writes into the palette table,
 * which images of one file may share.
 */
#include "hollin/gfx/image/zero/zero_effect_pzd.h"

#include "hollin/gfx/frame/placed_image.h"
#include "hollin/gfx/image/zero/run_flips.h"

namespace {

// A change with as many colours as the palette replaces the whole table, and its map is not read.
// Otherwise colour i goes to entry map[i]: with a map of 5, 9 the first colour lands in entry 5
// and the second in entry 9. Entries beyond the palette are skipped.
void applyChange(const tagChangePalette& change, ColourTable& palette) {
    const SharedColours colours = change.rgb565 ? decodeColours(change.colours) : nullptr;
    if (!colours) {
        return;
    }
    if (colours->count == palette.count) {
        palette = *colours;
        return;
    }
    for (size_t i = 0; i < change.map.size(); ++i) {
        if (change.map[i] < palette.count) {
            palette.colours[change.map[i]] = colours->colours[i];
        }
    }
}

}  // namespace

bool CGxZeroEffectPZD::Open() {
    if (!CGxZeroPZD::Open()) {
        return false;
    }
    m_upDown.bytes.resize(m_upDown.size);
    m_leftRight.bytes.resize(m_leftRight.size);
    return true;
}

// The sizes do not return to their defaults, so they must be set again before the next Open.
void CGxZeroEffectPZD::Close() {
    CGxZeroPZD::Close();
    m_upDown = {};
    m_leftRight = {};
}

CGxPZxBitmap* CGxZeroEffectPZD::GetBitmap(int index, const tagEffect* effect, int16_t* /*dx*/,
                                          int16_t* /*dy*/, int /*first*/) {
    Ref<CGxPZxZero> image = DecodeBitmap(index);
    if (image && effect != nullptr) {
        ApplyEffect(image.Get(), static_cast<uint16_t>(index), effect);
    }
    return GXPZX_CallHookImageCB(image.Detach());
}

bool CGxZeroEffectPZD::ApplyEffect(CGxPZxZero* image, uint16_t index, const tagEffect* effect) {
    for (int position = 0; position < effect->count; ++position) {
        const uint8_t code = effect->codes[position];
        if (!changesImage(code)) {
            continue;
        }
        if (code == EFFECT_FLIP_LR) {
            DoEffect_FLIP_LR(image);
        } else if (code == EFFECT_FLIP_UD) {
            DoEffect_FLIP_UD(image);
        } else if (code >= EFFECT_PALETTE_FIRST) {
            DoEffect_ChangeZeroPalette(image, index, code);
        }
    }
    return true;
}

void CGxZeroEffectPZD::DoEffect_FLIP_LR(CGxPZxZero* image) {
    flipRunsLeftRight(image->GetCodes(), m_leftRight.bytes);
}

void CGxZeroEffectPZD::DoEffect_FLIP_UD(CGxPZxZero* image) {
    flipRunsUpDown(image->GetCodes(), m_upDown.bytes);
}

void CGxZeroEffectPZD::DoEffect_ChangeZeroPalette(CGxPZxZero* image, uint16_t index, uint8_t code) {
    const CGxPalette16* palette = image->GetPalette16();
    if (m_mpl == nullptr || palette == nullptr || !palette->GetTable()) {
        return;
    }
    if (const ChangePalettePtr change = m_mpl->GetEffectChange(index, code)) {
        applyChange(*change, *palette->GetTable());
    }
}

bool CGxZeroEffectPZDMgr::NeedsEffectedImage(const FramePart* parts, int part) const {
    if (!CGxEffectPZDMgr::NeedsEffectedImage(parts, part)) {
        return false;
    }
    // A lone code in the draw range needs no changed image. Two or more codes ask for one, even if
    // all of them are draw codes.
    const std::vector<uint8_t>& codes = parts[part].codes;
    return codes.size() > 1 || codes[0] < EFFECT_DRAW_FIRST || codes[0] > EFFECT_DRAW_LAST;
}
