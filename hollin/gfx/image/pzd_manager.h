#pragma once

#include <cstdint>
#include <memory>

#include "hollin/gfx/image/pzd.h"
#include "hollin/gfx/image/pzx_bitmap.h"
#include "hollin/gfx/source/item_table.h"

struct FramePart;

/// Decodes the images of one file on request and keeps them by index, also after `Close`. As it
/// stands it reads 8-bit images; every other image manager derives from it.
class CGxPZDMgr : public CGxReference {
public:
    explicit CGxPZDMgr(uint8_t version = kPzdVersion) : CGxPZDMgr(GXPZD_KIND_NORMAL, version) {}

    void ForceDelete() override;
    /// With `force` the images are deleted whoever holds them.
    virtual void ClearImageTable(bool force);
    virtual void DeleteImageTable();

    /// Both let go of everything that the manager had, an attached MPL included.
    virtual bool SetSource(const char* path, uint32_t sourceWord, bool unused = false);
    virtual bool SetResource(CGxPZxResource* resource);
    virtual bool Open();
    virtual void Close();

    /// The image with a hold for the caller, or null. The effect managers apply the codes of
    /// `parts[part]` to it. No manager moves the offsets, since its images are shared.
    virtual CGxPZxBitmap* LoadImage(uint16_t index, const FramePart* parts = nullptr, int part = 0,
                                    int16_t* dx = nullptr, int16_t* dy = nullptr, int first = -1);

    /// Attach an MPL before `Open`. A manager that has no use for one answers false.
    virtual bool SetMPLSource(const char* path, uint32_t sourceWord, bool unused = false);
    virtual bool SetMPLResource(CGxPZxResource* resource);
    /// Asks that the effect cache keep its own copies of the code lists, which it always does.
    virtual void CloneEffectInfo(bool /*clone*/) {}

    /// Fills the table and answers it, adding no holds. Null without a table.
    CGxPZxBitmap** LoadImageAll();
    void ReleaseImage(CGxPZxBitmap** image) { m_images.Release(image); }
    void ReleaseImageAll(CGxPZxBitmap*** images) { m_images.ReleaseAll(images); }
    void ForceDeleteImage(CGxPZxBitmap** image) { m_images.ForceDelete(image); }

    int GetCount() const { return m_images.Count(); }
    /// The table's entry, without a hold: null when not loaded or out of range.
    CGxPZxBitmap* GetImage(int index) const { return m_images.Get(index); }
    /// Null until a source is set.
    CGxPZD* GetContainer() const { return m_container.get(); }
    /// The palette that the run-length images share, or null.
    CGxPalette16* GetPalette16() const;
    bool IsOpen() const { return m_container && m_container->IsOpen(); }
    uint8_t GetKind() const { return m_kind; }
    /// Takes effect with the next source.
    void SetKind(uint8_t kind) { m_kind = kind; }

protected:
    CGxPZDMgr(GxImageKind kind, uint8_t version) : m_kind(kind), m_version(version) {}

    virtual std::unique_ptr<CGxPZD> NewContainer() const;

private:
    CGxPZD& ReplaceContainer();

    std::unique_ptr<CGxPZD> m_container;
    ItemTable<CGxPZxBitmap> m_images;
    uint8_t m_kind = GXPZD_KIND_NORMAL;
    uint8_t m_version = kPzdVersion;
};

// The factories that a `CGxPZxMgr` can be given, one for each kind of image manager.
CGxPZDMgr* GXPZDMGR_PM_PARAM_NORMAL();
CGxPZDMgr* GXPZDMGR_PM_PARAM_EFFECT();
CGxPZDMgr* GXPZDMGR_PM_PARAM_REGION();
CGxPZDMgr* GXPZDMGR_PM_PARAM_REGIONPAL();
CGxPZDMgr* GXPZDMGR_PM_PARAM_ZERO();
CGxPZDMgr* GXPZDMGR_PM_PARAM_ZEROPAL();
CGxPZDMgr* GXPZDMGR_PM_PARAM_ZEROEFFECT();
CGxPZDMgr* GXPZDMGR_PM_PARAM_ZEROEFFECTEX();
