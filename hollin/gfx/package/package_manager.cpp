/*
 * Ties together the managers for images, frames and animations of a sprite package. They either
 * share one resource, set for the whole package, or each get a source of their own; images may
 * also come from a separate image package. The usual order is SetParameter, SetSource, Open, the
 * loads and then Close, which keeps the managers. Loads prefer the image manager and turn to the
 * image package only when there is none.
 */
#include "hollin/gfx/package/package_manager.h"

namespace {

/// Closes what `held` holds, and has it hold the new `manager` unless that refuses the source.
template <class Manager>
bool replaceManager(Ref<Manager>& held, Manager* manager, const char* path, uint32_t sourceWord) {
    // The old manager is closed first, even if the new one then refuses its source, so a failed
    // call leaves `held` empty.
    if (held) {
        held->Close();
    }
    held = Ref<Manager>::Adopt(manager);
    if (held && !held->SetSource(path, sourceWord)) {
        held.Reset();
    }
    return static_cast<bool>(held);
}

// Dropping the manager makes later loads and lookups of its kind answer null, while the package as
// a whole stays usable.
template <class Manager>
void openOrDrop(Ref<Manager>& manager) {
    if (manager && !manager->Open()) {
        manager.Reset();
    }
}

/// A manager that was never opened keeps its source.
template <class Manager>
void closeIfOpen(const Ref<Manager>& manager) {
    if (manager && manager->IsOpen()) {
        manager->Close();
    }
}

}  // namespace

CGxPZxMgr::~CGxPZxMgr() {
    // The qualified call names this class's own version, the one that would run in a destructor
    // anyway, as derived parts are already gone.
    CGxPZxMgr::ForceDelete();
}

void CGxPZxMgr::ForceDelete() {
    // Needs the managers and the resource still in place, so it runs before they are released.
    Close();
    m_images.Reset();
    m_frames.Reset();
    m_animations.Reset();
    m_resource.Reset();
    m_imagePackage.Reset();
}

// Only stores the factories. Managers made earlier stay as they are until the next SetSource.
void CGxPZxMgr::SetParameter(uint8_t typeCode, ImageManagerFactory images,
                             FrameManagerFactory frames) {
    m_typeCode = typeCode;
    m_imageFactory = images;
    m_frameFactory = frames;
}

bool CGxPZxMgr::SetSource(const char* path, uint32_t sourceWord, bool /*unused*/) {
    // A single part replaces just its own manager and leaves the others. An unknown part changes
    // nothing and still answers true.
    switch (sourceWord & GXPZX_PART_MASK) {
        case GXPZX_PART_PZD:
            return replaceManager(m_images, m_imageFactory(), path, sourceWord);
        case GXPZX_PART_PZF:
            return replaceManager(m_frames, m_frameFactory(), path, sourceWord);
        case GXPZX_PART_PZA:
            return replaceManager(m_animations, new CGxPZAMgr, path, sourceWord);
        case GXPZX_PART_ALL:
            return SetPackageSource(path, sourceWord);
        default:
            return true;
    }
}

bool CGxPZxMgr::SetPackageSource(const char* path, uint32_t sourceWord) {
    // This drops the image package too, so SetPZDPackageSource must come after a whole-package
    // source and not before it.
    ForceDelete();
    m_resource = makeRef<CGxPZxResource>();
    m_images = Ref<CGxPZDMgr>::Adopt(m_imageFactory());
    m_frames = Ref<CGxPZFMgr>::Adopt(m_frameFactory());
    m_animations = makeRef<CGxPZAMgr>();
    CGxPZxResource* resource = m_resource.Get();
    // The resource gets its source before the managers are given it. One refusal drops everything,
    // so no half-set package remains.
    if (resource->SetSource(path, sourceWord) && m_images->SetResource(resource) &&
        m_frames->SetResource(resource) && m_animations->SetResource(resource)) {
        return true;
    }
    ForceDelete();
    return false;
}

void CGxPZxMgr::SetPZDPackageSource(CGxPZDPackage* package) {
    m_imagePackage = Ref<CGxPZDPackage>::Retain(package);
}

bool CGxPZxMgr::SetPZDPackageSource(CGxPZDMgr* images) {
    // A package set through the other overload is extended, not replaced, so its other holders see
    // the added images as well.
    if (!m_imagePackage) {
        m_imagePackage = makeRef<CGxPZDPackage>();
    }
    return m_imagePackage->Add(images);
}

// The palette file belongs to the image manager, so the image source must be set first; otherwise
// this answers false.
bool CGxPZxMgr::SetMPLSource(const char* path, uint32_t sourceWord, bool unused) {
    return m_images && m_images->SetMPLSource(path, sourceWord, unused);
}

bool CGxPZxMgr::SetMPLResource(CGxPZxResource* resource) {
    return m_images && m_images->SetMPLResource(resource);
}

void CGxPZxMgr::SetMPLPalette(int number) {
    if (m_images && m_images->GetContainer()) {
        m_images->GetContainer()->SetMPLPalette(number);
    }
}

bool CGxPZxMgr::Open() {
    // Images are required, so their failure fails the call. Frames and animations are optional and
    // are dropped when they do not open.
    if ((m_imagePackage && !m_imagePackage->OpenAll()) || (m_images && !m_images->Open())) {
        return false;
    }
    openOrDrop(m_frames);
    openOrDrop(m_animations);
    m_opened = true;
    return true;
}

void CGxPZxMgr::Close() {
    if (m_imagePackage) {
        m_imagePackage->CloseAll();
    }
    closeIfOpen(m_images);
    closeIfOpen(m_frames);
    closeIfOpen(m_animations);
    // Detached last, after the managers that read from it have been closed.
    if (m_resource) {
        m_resource->DetachResource();
    }
    m_opened = false;
}

CGxPZxFrame* CGxPZxMgr::LoadFrame(uint16_t index) {
    if (!m_frames) {
        return nullptr;
    }
    // Without an image manager the image package is passed on, which may itself be null.
    return m_images ? m_frames->LoadFrame(index, m_images.Get())
                    : m_frames->LoadFrameEx(index, m_imagePackage.Get());
}

CGxPZxFrame** CGxPZxMgr::LoadFrameAll() {
    if (!m_frames) {
        return nullptr;
    }
    return m_images ? m_frames->LoadFrameAll(m_images.Get())
                    : m_frames->LoadFrameAllEx(m_imagePackage.Get());
}

CGxPZxAni* CGxPZxMgr::LoadAni(uint16_t index) {
    if (!m_animations) {
        return nullptr;
    }
    // The frame manager may be null here, as it is when only an animation file was set as source.
    return m_images ? m_animations->LoadAni(index, m_frames.Get(), m_images.Get())
                    : m_animations->LoadAniEx(index, m_frames.Get(), m_imagePackage.Get());
}

CGxPZxAni** CGxPZxMgr::LoadAniAll() {
    if (!m_animations) {
        return nullptr;
    }
    return m_images ? m_animations->LoadAniAll(m_frames.Get(), m_images.Get())
                    : m_animations->LoadAniAllEx(m_frames.Get(), m_imagePackage.Get());
}

// Looks in the image manager only; images that came through the image package are not found here.
CGxPZxBitmap* CGxPZxMgr::GetImage(int index) const {
    return m_images ? m_images->GetImage(index) : nullptr;
}

CGxPZxFrame* CGxPZxMgr::GetFrame(int index) const {
    return m_frames ? m_frames->GetFrame(index) : nullptr;
}

CGxPZxAni* CGxPZxMgr::GetAni(int index) const {
    return m_animations ? m_animations->GetAni(index) : nullptr;
}
