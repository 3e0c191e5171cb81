#pragma once

#include <cstdint>

#include "hollin/gfx/image/pzd.h"

/// 8-bit images that are rotated, flipped or recoloured while they are still DIBs.
class CGxEffectPZD : public CGxPZD {
public:
    /// One code's turn on an image.
    struct EffectCall {
        uint16_t index = 0;
        uint8_t code = 0;
        CGxMPL* mpl = nullptr;
        /// When both are given, a rotation or flip moves the part's offset about the frame origin.
        int16_t* dx = nullptr;
        int16_t* dy = nullptr;
    };

    CGxPZxBitmap* GetBitmap(int index, const tagEffect* effect = nullptr, int16_t* dx = nullptr,
                            int16_t* dy = nullptr, int first = -1) override;
    void SetMPLPalette(int number) override { SelectRgbPalette(m_mpl, number); }
    void SetEffectPaletteClass(CGxMPL* mpl) override { m_mpl = mpl; }

    /// Applies the codes in order; those before position `first` leave the offset alone.
    bool ApplyEffect(CGxPZxDIB8* dib, uint16_t index, const tagEffect* effect, int16_t* dx,
                     int16_t* dy, int first);

    static void DoEffect_ROTATE_CW90(CGxPZxDIB8* dib, const EffectCall& call);
    static void DoEffect_ROTATE_CCW90(CGxPZxDIB8* dib, const EffectCall& call);
    static void DoEffect_FLIP_LR(CGxPZxDIB8* dib, const EffectCall& call);
    static void DoEffect_FLIP_UD(CGxPZxDIB8* dib, const EffectCall& call);
    static void DoEffect_ChangePalette(CGxPZxDIB8* dib, const EffectCall& call);

private:
    CGxMPL* m_mpl = nullptr;
};
