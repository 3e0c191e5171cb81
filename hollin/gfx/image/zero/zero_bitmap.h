#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gfx/image/palette/palette16.h"
#include "hollin/gfx/image/pzx_bitmap.h"

/// A run-length image and its palette.
class CGxPZxZero : public CGxPZxBitmap {
public:
    /// Refuses codes that are not a well-formed image of this size; drawing then trusts them.
    bool Create(int w, int h, std::vector<uint8_t> codes, uint8_t keptByte, bool option);
    void ForceDelete() override;

    /// Run codes cannot be cut, so these draw the whole image whatever size and source are given.
    bool Blt(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
             _MC_GrpFrameBuffer* target) override;
    bool BltFast(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                 _MC_GrpFrameBuffer* target) override;
    int GetPixel(int x, int y) const override;

    /// Becomes a further holder of `palette`.
    void SetPalette16(CGxPalette16* palette) { m_palette = Ref<CGxPalette16>::Retain(palette); }
    /// Makes a palette of its own from a copy of the colours.
    void SetPalette16(const Pixel16* colours, int count) {
        m_palette = makeRef<CGxPalette16>(colours, count);
    }
    CGxPalette16* GetPalette16() const { return m_palette.Get(); }

    /// Whoever changes the codes must leave them well-formed.
    std::vector<uint8_t>& GetCodes() { return m_codes; }
    /// A byte of the image's record that the library only passes on.
    uint8_t GetKeptByte() const { return m_keptByte; }

private:
    bool HasData() const { return !m_codes.empty() && m_palette && m_palette->GetTable(); }

    std::vector<uint8_t> m_codes;
    Ref<CGxPalette16> m_palette;
    uint8_t m_keptByte = UINT8_MAX;
};
