#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "hollin/gfx/image/palette/mpl_owner.h"
#include "hollin/gfx/image/pzd_manager.h"

struct tagEffectedBitmap {
    Ref<CGxPZxBitmap> bitmap;
    std::vector<uint8_t> codes;  ///< A copy, since the frame that asked may die before the cache.
};

/// An image manager that also keeps each image as changed by the code lists of frame parts: once
/// for every distinct list. As it stands it reads 8-bit images.
class CGxEffectPZDMgr : public MplOwner<CGxPZDMgr, MplNeed::Optional> {
public:
    explicit CGxEffectPZDMgr(uint8_t version = kPzdVersion)
        : CGxEffectPZDMgr(GXPZD_KIND_EFFECT, version) {}

    void ClearImageTable(bool force) override;
    CGxPZxBitmap* LoadImage(uint16_t index, const FramePart* parts = nullptr, int part = 0,
                            int16_t* dx = nullptr, int16_t* dy = nullptr, int first = -1) override;

    /// The cached image for the codes of `parts[part]`, without a hold; or null.
    CGxPZxBitmap* FindEffectedImage(uint16_t index, const FramePart* parts, int part) const;

protected:
    CGxEffectPZDMgr(GxImageKind kind, uint8_t version) : MplOwner(kind, version) {}

    std::unique_ptr<CGxPZD> NewContainer() const override;
    /// False when the part is served by the plain image.
    virtual bool NeedsEffectedImage(const FramePart* parts, int part) const;

private:
    /// The cache takes over the caller's hold.
    void AddNewEFFECTED_BITMAP(uint16_t index, CGxPZxBitmap* bitmap, const FramePart* parts,
                               int part);
    static void DeleteEFFECTED_BITMAP(tagEffectedBitmap* record, bool force);

    std::multimap<uint16_t, tagEffectedBitmap> m_effected;  ///< By image index.
};
