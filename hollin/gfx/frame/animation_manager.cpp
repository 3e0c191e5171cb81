/*
 * Loads animations into a table by index and ties their entries to frames taken from a frame
 * manager. The two single loads share one template and differ in how they fetch a frame and in
 * when they bind at all; the bulk loads run a single load for each index. Rebinding works
 * afterwards on animations already in the table, using the frame numbers kept by the container.
 */
#include "hollin/gfx/frame/animation_manager.h"

template <class LoadFrame>
CGxPZxAni* CGxPZAMgr::LoadAniWith(uint16_t index, bool bindFrames, LoadFrame loadFrame) {
    return m_items.Load(index, [&] {
        CGxPZxAni* ani = GetContainer()->GetAnimation(index);
        if (ani && bindFrames) {
            for (int entry = 0; entry < ani->frameCount(); ++entry) {
                // The container is asked by entry alone, so the answer belongs to the animation
                // just decoded. No other animation may be decoded from it before this loop ends.
                ani->bindFrame(entry, loadFrame(GetContainer()->GetFrameIndex(entry)));
            }
        }
        return ani;
    });
}

CGxPZxAni* CGxPZAMgr::LoadAni(uint16_t index, CGxPZFMgr* frames, CGxPZDMgr* images) {
    return LoadAniWith(index, frames != nullptr,
                       [&](uint16_t frame) { return frames->LoadFrame(frame, images); });
}

CGxPZxAni* CGxPZAMgr::LoadAniEx(uint16_t index, CGxPZFMgr* frames, CGxPZDPackage* package) {
    // A null or closed frame manager still yields the animation, just with no frames bound.
    return LoadAniWith(index, frames && frames->IsOpen(),
                       [&](uint16_t frame) { return frames->LoadFrameEx(frame, package); });
}

CGxPZxAni** CGxPZAMgr::LoadAniAll(CGxPZFMgr* frames, CGxPZDMgr* images) {
    return LoadAll(
        [&](int index) { return LoadAni(static_cast<uint16_t>(index), frames, images); });
}

CGxPZxAni** CGxPZAMgr::LoadAniAllEx(CGxPZFMgr* frames, CGxPZDPackage* package) {
    return LoadAll(
        [&](int index) { return LoadAniEx(static_cast<uint16_t>(index), frames, package); });
}

void CGxPZAMgr::ChangeAniFrame(int index, CGxPZFMgr* frames) {
    CGxPZxAni* ani = GetAni(index);
    if (!ani || !frames) {
        return;
    }
    for (int entry = 0; entry < ani->frameCount(); ++entry) {
        const int frame = GetContainer()->GetAniFrameIndex(index, entry);
        // A negative number means that no frame is known for this entry, which then keeps what it
        // had.
        if (frame >= 0) {
            ani->borrowFrame(entry, frames->GetFrame(frame));
        }
    }
}

void CGxPZAMgr::ChangeAniFrameAll(CGxPZFMgr* frames) {
    for (int index = 0; index < GetCount(); ++index) {
        ChangeAniFrame(index, frames);
    }
}

void CGxPZAMgr::ClearAllANICLIPEx(CGxPZAMgr* manager) {
    // The null test comes first, so a null manager ends the loop before its count is read.
    for (int index = 0; manager && index < manager->GetCount(); ++index) {
        if (CGxPZxAni* ani = manager->GetAni(index)) {
            ani->DeleteAniClip();
        }
    }
}
