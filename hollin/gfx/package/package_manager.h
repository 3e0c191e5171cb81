#pragma once

#include <cstdint>

#include "hollin/gfx/frame/animation_manager.h"
#include "hollin/gfx/image/pzd_package.h"

/// One sprite source as the game sees it: the images, frames and animations of a ".pzx" package or
/// of separate files. What has been loaded stays available after `Close`.
class CGxPZxMgr : public CGxReference {
public:
    using ImageManagerFactory = CGxPZDMgr* (*)();
    using FrameManagerFactory = CGxPZFMgr* (*)();

    ~CGxPZxMgr() override;
    void ForceDelete() override;

    /// Chooses the managers that later sources get.
    void SetParameter(uint8_t typeCode, ImageManagerFactory images, FrameManagerFactory frames);
    /// The `GXPZX_PART_` bits of the word say which managers read the path; unknown ones none.
    bool SetSource(const char* path, uint32_t sourceWord, bool unused = false);

    /// Each adds a hold of its own.
    void SetPZDMgr(CGxPZDMgr* images) { m_images = Ref<CGxPZDMgr>::Retain(images); }
    void SetPZFMgr(CGxPZFMgr* frames) { m_frames = Ref<CGxPZFMgr>::Retain(frames); }
    void SetPZAMgr(CGxPZAMgr* animations) { m_animations = Ref<CGxPZAMgr>::Retain(animations); }
    /// The package of image managers serves the frames when there is no single image manager.
    void SetPZDPackageSource(CGxPZDPackage* package);
    /// Adds a manager to that package, which takes over the caller's hold.
    bool SetPZDPackageSource(CGxPZDMgr* images);

    /// These three need an image manager. Attach the MPL before `Open` and choose after it.
    bool SetMPLSource(const char* path, uint32_t sourceWord, bool unused = false);
    bool SetMPLResource(CGxPZxResource* resource);
    void SetMPLPalette(int number);

    /// Fails when the images do not open. Frames or animations that do not are dropped.
    bool Open();
    void Close();
    bool IsOpen() const { return m_opened; }

    /// The item with a hold for the caller, or null.
    CGxPZxFrame* LoadFrame(uint16_t index);
    CGxPZxAni* LoadAni(uint16_t index);
    /// The filled table, without holds; null when the source has no such part.
    CGxPZxFrame** LoadFrameAll();
    CGxPZxAni** LoadAniAll();

    /// A loaded item, without a hold. Null when not loaded or out of range.
    CGxPZxBitmap* GetImage(int index) const;
    CGxPZxFrame* GetFrame(int index) const;
    CGxPZxAni* GetAni(int index) const;
    /// 0 when the source has no such part.
    int GetImageCount() const { return m_images ? m_images->GetCount() : 0; }
    int GetFrameCount() const { return m_frames ? m_frames->GetCount() : 0; }
    int GetAniCount() const { return m_animations ? m_animations->GetCount() : 0; }

    /// Null when the source has no such part.
    CGxPZDMgr* GetPZDMgr() const { return m_images.Get(); }
    CGxPZFMgr* GetPZFMgr() const { return m_frames.Get(); }
    CGxPZAMgr* GetPZAMgr() const { return m_animations.Get(); }
    uint8_t GetTypeCode() const { return m_typeCode; }

private:
    bool SetPackageSource(const char* path, uint32_t sourceWord);

    Ref<CGxPZDMgr> m_images;
    Ref<CGxPZFMgr> m_frames;
    Ref<CGxPZAMgr> m_animations;
    Ref<CGxPZDPackage> m_imagePackage;
    ImageManagerFactory m_imageFactory = GXPZDMGR_PM_PARAM_NORMAL;
    FrameManagerFactory m_frameFactory = GXPZFMGR_PM_PARAM_NORMAL;
    bool m_opened = false;
    uint8_t m_typeCode = 0;
    Ref<CGxPZxResource> m_resource;  ///< What the three managers of a whole package share.
};
