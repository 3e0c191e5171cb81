#pragma once

#include <cstdint>

#include "hollin/gfx/frame/pzf.h"
#include "hollin/gfx/frame/record_manager.h"

class CGxPZDMgr;
class CGxPZDPackage;

/// Decodes the frames of one file on request, binds their parts to images and keeps them by index.
class CGxPZFMgr : public RecordManager<CGxPZF, CGxPZxFrame> {
public:
    explicit CGxPZFMgr(uint8_t version = kPzfVersion) : RecordManager(version) {}

    /// The frame with a hold for the caller, or null. Without `images` a frame that is not loaded
    /// yet stays without images and unmeasured. No manager uses the last three arguments.
    virtual CGxPZxFrame* LoadFrame(uint16_t index, CGxPZDMgr* images,
                                   const tagEffect* effect = nullptr, int16_t* dx = nullptr,
                                   int16_t* dy = nullptr);
    /// Takes each part's image from the open manager of `package` that the part names.
    CGxPZxFrame* LoadFrameEx(uint16_t index, CGxPZDPackage* package,
                             const tagEffect* effect = nullptr, int16_t* dx = nullptr,
                             int16_t* dy = nullptr);
    /// Both fill the table and answer it, adding no holds. Null without a table.
    CGxPZxFrame** LoadFrameAll(CGxPZDMgr* images);
    CGxPZxFrame** LoadFrameAllEx(CGxPZDPackage* package);

    /// Redresses a loaded frame in the same-numbered images of another manager, without measuring
    /// it again. The container must have kept its indexes.
    virtual void ChangeModule(int index, CGxPZDMgr* images);
    void ChangeModuleAll(CGxPZDMgr* images);

    /// The table's entry, without a hold: null when not loaded or out of range.
    CGxPZxFrame* GetFrame(int index) const { return m_items.Get(index); }
    void ReleaseFrame(CGxPZxFrame** frame) { m_items.Release(frame); }
    void ReleaseFrameAll(CGxPZxFrame*** frames) { m_items.ReleaseAll(frames); }
    void ForceDeleteFrame(CGxPZxFrame** frame) { m_items.ForceDelete(frame); }
    /// With `force` the frames are deleted whoever holds them.
    void ClearFrameTable(bool force) { m_items.Clear(force); }
    void DeleteFrameTable() { m_items.Delete(); }

protected:
    /// Whether the image manager is shown the parts' codes, to flip, turn or recolour by.
    enum class PartImages { Plain, Effected };

    CGxPZxFrame* LoadFrameWith(uint16_t index, CGxPZDMgr* images, PartImages kind);
    void ChangeModuleWith(int index, CGxPZDMgr* images, PartImages kind);

private:
    static void BindPart(CGxPZxFrame& frame, int part, CGxPZDMgr& images, uint16_t image,
                         PartImages kind);
};

/// Frames of 8-bit effect images.
class CGxEffectPZFMgr : public CGxPZFMgr {
public:
    using CGxPZFMgr::CGxPZFMgr;

    CGxPZxFrame* LoadFrame(uint16_t index, CGxPZDMgr* images, const tagEffect* effect = nullptr,
                           int16_t* dx = nullptr, int16_t* dy = nullptr) override;
};

// The factories that a `CGxPZxMgr` can be given, named like the image factories they go with.
CGxPZFMgr* GXPZFMGR_PM_PARAM_NORMAL();
CGxPZFMgr* GXPZFMGR_PM_PARAM_EFFECT();
CGxPZFMgr* GXPZFMGR_PM_PARAM_REGION();
CGxPZFMgr* GXPZFMGR_PM_PARAM_REGIONPAL();
CGxPZFMgr* GXPZFMGR_PM_PARAM_ZERO();
CGxPZFMgr* GXPZFMGR_PM_PARAM_ZEROPAL();
CGxPZFMgr* GXPZFMGR_PM_PARAM_ZEROEFFECT();
CGxPZFMgr* GXPZFMGR_PM_PARAM_ZEROEFFECTEX();
CGxPZFMgr* GXPZFMGR_PM_PARAM_PZDPACKAGE();
