#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hollin/gfx/image/effect_codes.h"
#include "hollin/gfx/image/pzd_parser.h"
#include "hollin/gfx/image/pzx_dib8.h"
#include "hollin/gfx/source/container_base.h"

class CGxMPL;
class CGxPalette16;
class CGxPZxBitmap;

/// For `SetMPLPalette` and `ChangePalette`: the palette that came with the images.
inline constexpr int kOwnPalette = -1;

/// A file of 8-bit palette images, and the base of every other image container.
class CGxPZD : public CGxPZxBase {
public:
    CGxPZDParser* CreateParser() override { return EnsureParser<CGxPZDParser>(); }
    bool Open() override;
    GxContentsType GetContentsType() const override { return GXPZX_CONTENTS_PZD; }
    int GetTotalContentsCount() const override;

    /// Null when the container is closed, the index out of range or the image damaged.
    virtual std::unique_ptr<CGxPZxDIB8> GetDIB8(int index);
    /// A new bitmap that the caller holds, or null as above. The effect containers apply `effect`;
    /// its codes from position `first` on also move the part's offset (`*dx`, `*dy`).
    virtual CGxPZxBitmap* GetBitmap(int index, const tagEffect* effect = nullptr,
                                    int16_t* dx = nullptr, int16_t* dy = nullptr, int first = -1);

    /// Chooses the MPL's whole palette that later images get. Only containers with an MPL act.
    virtual void SetMPLPalette(int /*number*/) {}
    /// `mpl` stays the manager's.
    virtual void SetEffectPaletteClass(CGxMPL* /*mpl*/) {}
    /// Sets the size of the up-down flip's work buffer, before `Open`. Only the run-length effect
    /// container has one.
    virtual void SetFlipUDBufferSize(uint32_t /*bytes*/) {}
    /// The palette that run-length images share, even after `Close`. Null for other images.
    virtual CGxPalette16* GetPalette16() const { return nullptr; }

    /// The current global palette as red, green, blue triples; null without one.
    const uint8_t* GetPalette(int& count) const;
    CGxPZDParser* GetParser() const { return ParserAs<CGxPZDParser>(); }
    /// The manager's `GxImageKind`, once opened.
    uint8_t GetKind() const { return m_kind; }

protected:
    /// A bitmap that the caller holds. Null when there is no DIB or the handset makes no image.
    static CGxPZxBitmap* ConvertBitmap(std::unique_ptr<CGxPZxDIB8> dib);
    /// The image of `rows` with a palette of blue, green, red, 0 quads; null when it is empty.
    static std::unique_ptr<CGxPZxDIB8> MakeDIB8(const tagImageInfo& info,
                                                const std::vector<uint8_t>& quads,
                                                const std::vector<uint8_t>& rows);
    /// Nothing when the container is closed, the index out of range or the image damaged.
    ImageData DecodeImage(int index, tagImageInfo* info);
    /// Gives the parser a whole 24-bit palette of `mpl`, or with `kOwnPalette` its own again.
    void SelectRgbPalette(CGxMPL* mpl, int number);

private:
    uint8_t m_kind = 0;
};
