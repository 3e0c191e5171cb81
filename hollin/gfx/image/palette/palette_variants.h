// Run-length and region images that carry an MPL of their own and change palette by number.
#pragma once

#include <memory>

#include "hollin/gfx/image/palette/mpl_owner.h"
#include "hollin/gfx/image/region/region_pzd.h"
#include "hollin/gfx/image/zero/zero_pzd.h"

class CGxZeroPalPZD : public CGxZeroPZD {
public:
    void SetMPLPalette(int number) override { SelectPalette16(m_mpl, number); }
    void SetEffectPaletteClass(CGxMPL* mpl) override { m_mpl = mpl; }

protected:
    /// Always the container's, even for an image that has colours of its own.
    Ref<CGxPalette16> PaletteFor(const tagImageInfo& /*info*/) const override {
        return Ref<CGxPalette16>::Retain(GetPalette16());
    }

private:
    CGxMPL* m_mpl = nullptr;
};

class CGxZeroPalPZDMgr : public MplOwner<CGxZeroPZDMgr, MplNeed::Required> {
public:
    explicit CGxZeroPalPZDMgr(uint8_t version = kPzdVersion)
        : MplOwner(GXPZD_KIND_ZEROPAL, version) {}

protected:
    std::unique_ptr<CGxPZD> NewContainer() const override {
        return std::make_unique<CGxZeroPalPZD>();
    }
};

class CGxRegionPalPZD : public CGxRegionPZD {
public:
    /// Reaches the atlas only when called before the first image is made.
    void SetMPLPalette(int number) override { SelectRgbPalette(m_mpl, number); }
    void SetEffectPaletteClass(CGxMPL* mpl) override { m_mpl = mpl; }

private:
    CGxMPL* m_mpl = nullptr;
};

class CGxRegionPalPZDMgr : public MplOwner<CGxRegionPZDMgr, MplNeed::Required> {
public:
    explicit CGxRegionPalPZDMgr(uint8_t version = kPzdVersion)
        : MplOwner(GXPZD_KIND_REGIONPAL, version) {}

protected:
    std::unique_ptr<CGxPZD> NewContainer() const override {
        return std::make_unique<CGxRegionPalPZD>();
    }
};
