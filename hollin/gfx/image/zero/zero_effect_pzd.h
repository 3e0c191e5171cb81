// Run-length images that are flipped or recoloured for the frame parts that ask for it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hollin/gfx/image/effect/effect_manager.h"
#include "hollin/gfx/image/zero/zero_pzd.h"

class CGxZeroEffectPZD : public CGxZeroPZD {
public:
    bool Open() override;
    /// Also sets both buffer sizes to 0.
    void Close() override;
    /// None of the effects moves the part's offset.
    CGxPZxBitmap* GetBitmap(int index, const tagEffect* effect = nullptr, int16_t* dx = nullptr,
                            int16_t* dy = nullptr, int first = -1) override;
    void SetMPLPalette(int number) override { SelectPalette16(m_mpl, number); }
    void SetEffectPaletteClass(CGxMPL* mpl) override { m_mpl = mpl; }

    /// Both take effect at `Open`. What the flips need is told in run_flips.h.
    void SetFlipUDBufferSize(uint32_t bytes) override { m_upDown.size = bytes; }
    void SetFlipLRBufferSize(uint32_t bytes) { m_leftRight.size = bytes; }

    bool ApplyEffect(CGxPZxZero* image, uint16_t index, const tagEffect* effect);
    void DoEffect_FLIP_LR(CGxPZxZero* image);
    void DoEffect_FLIP_UD(CGxPZxZero* image);
    /// Writes into the image's palette, and so reaches every image that shares it.
    void DoEffect_ChangeZeroPalette(CGxPZxZero* image, uint16_t index, uint8_t code);

private:
    struct WorkBuffer {
        uint32_t size = 0;
        std::vector<uint8_t> bytes;
    };
    static constexpr uint32_t kDefaultUpDownSize = 2048;
    static constexpr uint32_t kDefaultLeftRightSize = 512;

    CGxMPL* m_mpl = nullptr;
    WorkBuffer m_upDown{kDefaultUpDownSize, {}};
    WorkBuffer m_leftRight{kDefaultLeftRightSize, {}};
};

class CGxZeroEffectPZDMgr : public CGxEffectPZDMgr {
public:
    explicit CGxZeroEffectPZDMgr(uint8_t version = kPzdVersion)
        : CGxEffectPZDMgr(GXPZD_KIND_ZEROEFFECT, version) {}

protected:
    std::unique_ptr<CGxPZD> NewContainer() const override {
        return std::make_unique<CGxZeroEffectPZD>();
    }
    bool NeedsEffectedImage(const FramePart* parts, int part) const override;
};

/// The manager of the frames whose parts carry draw parameters, and so of every package that the
/// game loads. Both frame families use one `FramePart`, which leaves it nothing to add.
class CGxZeroEffectExPZDMgr : public CGxZeroEffectPZDMgr {
public:
    using CGxZeroEffectPZDMgr::CGxZeroEffectPZDMgr;
};
