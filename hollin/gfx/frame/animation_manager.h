#pragma once

#include <cstdint>

#include "hollin/gfx/frame/frame_manager.h"
#include "hollin/gfx/frame/pza.h"

/// Decodes the animations of one file on request, binds them to frames and keeps them by index.
/// They come without a play state.
class CGxPZAMgr : public RecordManager<CGxPZA, CGxPZxAni> {
public:
    explicit CGxPZAMgr(uint8_t version = kPzaVersion) : RecordManager(version) {}

    /// The animation with a hold for the caller, or null. Without `frames` none are bound.
    CGxPZxAni* LoadAni(uint16_t index, CGxPZFMgr* frames, CGxPZDMgr* images);
    /// For frames whose images come from a package. They are bound only while `frames` is open.
    CGxPZxAni* LoadAniEx(uint16_t index, CGxPZFMgr* frames, CGxPZDPackage* package);
    /// Both fill the table and answer it, adding no holds. Null without a table.
    CGxPZxAni** LoadAniAll(CGxPZFMgr* frames, CGxPZDMgr* images);
    CGxPZxAni** LoadAniAllEx(CGxPZFMgr* frames, CGxPZDPackage* package);

    /// Points a loaded animation at the same-numbered frames in the table of `frames`, and takes
    /// no hold on them. The container must have kept its indexes.
    void ChangeAniFrame(int index, CGxPZFMgr* frames);
    void ChangeAniFrameAll(CGxPZFMgr* frames);
    /// Drops the own play state of every animation of `manager`.
    static void ClearAllANICLIPEx(CGxPZAMgr* manager);

    /// The table's entry, without a hold: null when not loaded or out of range.
    CGxPZxAni* GetAni(int index) const { return m_items.Get(index); }
    void ReleaseAni(CGxPZxAni** ani) { m_items.Release(ani); }
    void ReleaseAniAll(CGxPZxAni*** anis) { m_items.ReleaseAll(anis); }
    void ForceDeleteAni(CGxPZxAni** ani) { m_items.ForceDelete(ani); }
    /// With `force` the animations are deleted whoever holds them.
    void ClearAniTable(bool force) { m_items.Clear(force); }
    void DeleteAniTable() { m_items.Delete(); }

private:
    template <class LoadFrame>
    CGxPZxAni* LoadAniWith(uint16_t index, bool bindFrames, LoadFrame loadFrame);
};
