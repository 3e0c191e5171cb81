// Files of run-length images, which is how the game stores its sprites.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "hollin/gfx/image/pzd_manager.h"
#include "hollin/gfx/image/zero/zero_bitmap.h"

/// Bytes of run codes in the image last decoded; 0 when that failed.
inline uint32_t g_nHIZeroSize = 0;

class CGxZeroPZDParser : public CGxPZDParser {
public:
    CGxZeroPZDParser() : CGxPZDParser(GXPZD_KIND_ZERO) {}

    void Close() override;
    bool DecodeHeader(bool check) override;
    ImageData DecodeImageData(uint16_t index, tagImageInfo* info) override;

    /// True when the records are read from an unpacked body and no longer from the resource.
    bool HasBody() const { return m_header.type == GXPZD_TYPE_ZERO_PACKED; }
    bool HasGlobalPalette() const { return m_header.flags != 0; }
    /// As in the file.
    const std::vector<uint8_t>& GetGlobalColours() const { return m_globalColours; }

protected:
    bool DecodeTables() override;

private:
    std::vector<uint8_t> m_globalColours;
};

class CGxZeroPZD : public CGxPZD {
public:
    CGxZeroPZDParser* CreateParser() override { return EnsureParser<CGxZeroPZDParser>(); }
    bool Open() override;
    /// Run codes make no DIB.
    std::unique_ptr<CGxPZxDIB8> GetDIB8(int /*index*/) override { return nullptr; }
    CGxPZxBitmap* GetBitmap(int index, const tagEffect* effect = nullptr, int16_t* dx = nullptr,
                            int16_t* dy = nullptr, int first = -1) override;
    CGxPalette16* GetPalette16() const override { return m_palette.Get(); }

    /// Gives later images a new shared palette, or with null the one from before the first such
    /// call. Images already made keep theirs.
    void SetPalette16(SharedColours colours);

protected:
    /// The plain image, before the image hook has seen it.
    Ref<CGxPZxZero> DecodeBitmap(int index);
    virtual Ref<CGxPalette16> PaletteFor(const tagImageInfo& info) const;
    /// `SetPalette16` with a whole RGB565 palette of `mpl`, or with `kOwnPalette` with none.
    void SelectPalette16(CGxMPL* mpl, int number);

private:
    const CGxZeroPZDParser& Parser() const { return *ParserAs<CGxZeroPZDParser>(); }

    Ref<CGxPalette16> m_palette;
    std::optional<Ref<CGxPalette16>> m_savedPalette;  ///< Set while `m_palette` is a replacement.
};

class CGxZeroPZDMgr : public CGxPZDMgr {
public:
    explicit CGxZeroPZDMgr(uint8_t version = kPzdVersion) : CGxPZDMgr(GXPZD_KIND_ZERO, version) {}

protected:
    CGxZeroPZDMgr(GxImageKind kind, uint8_t version) : CGxPZDMgr(kind, version) {}

    std::unique_ptr<CGxPZD> NewContainer() const override { return std::make_unique<CGxZeroPZD>(); }
};
