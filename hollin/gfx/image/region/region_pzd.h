// Files of one 8-bit atlas picture, whose images are rectangles cut from it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "hollin/gfx/image/pzd_manager.h"
#include "hollin/platform/runtime/geometry.h"

class CGxRegionPZDParser : public CGxPZDParser {
public:
    /// The one entry of the index table.
    static constexpr int kAtlasIndex = 0;

    CGxRegionPZDParser() : CGxPZDParser(GXPZD_KIND_REGION) {}

    void Close() override;
    bool DecodeHeader(bool check) override;
    ImageData DecodeImageData(uint16_t index, tagImageInfo* info) override;

    /// Nothing when the index is out of range or the record damaged.
    std::optional<TGXRECT> ReadRegion(int index);

    /// Null until the container has made it.
    CGxPZxBitmap* GetAtlas() const { return m_atlas.Get(); }
    /// Takes over the caller's hold.
    void SetAtlas(CGxPZxBitmap* atlas) { m_atlas = Ref<CGxPZxBitmap>::Adopt(atlas); }

protected:
    bool DecodeTables() override;

private:
    uint32_t m_regionTableOffset = 0;
    Ref<CGxPZxBitmap> m_atlas;
};

class CGxRegionPZD : public CGxPZD {
public:
    CGxRegionPZDParser* CreateParser() override { return EnsureParser<CGxRegionPZDParser>(); }
    /// Index 0 is the atlas; there is no other.
    std::unique_ptr<CGxPZxDIB8> GetDIB8(int index) override;
    CGxPZxBitmap* GetBitmap(int index, const tagEffect* effect = nullptr, int16_t* dx = nullptr,
                            int16_t* dy = nullptr, int first = -1) override;
};

class CGxRegionPZDMgr : public CGxPZDMgr {
public:
    explicit CGxRegionPZDMgr(uint8_t version = kPzdVersion)
        : CGxPZDMgr(GXPZD_KIND_REGION, version) {}

protected:
    CGxRegionPZDMgr(GxImageKind kind, uint8_t version) : CGxPZDMgr(kind, version) {}

    std::unique_ptr<CGxPZD> NewContainer() const override {
        return std::make_unique<CGxRegionPZD>();
    }
};
