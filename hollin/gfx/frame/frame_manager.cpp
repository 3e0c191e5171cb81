/*
 * Decodes frames and gives their parts images, either from one image manager or from the several
 * managers of a package. A load decodes the frame first, then asks the container which image each
 * part uses, and measures the frame last. Rebinding replaces the images of frames already in the
 * table. The functions at the end choose the manager class and file version for each kind of
 * frame.
 */
#include "hollin/gfx/frame/frame_manager.h"

#include "hollin/gfx/image/pzd_package.h"

void CGxPZFMgr::BindPart(CGxPZxFrame& frame, int part, CGxPZDMgr& images, uint16_t image,
                         PartImages kind) {
    // An effected load gets the whole part array and a position in it, so that the image manager
    // can read the part's codes. The new image is obtained before setPartImage releases the old
    // one, so an image that stays the same keeps a hold throughout.
    frame.setPartImage(part, kind == PartImages::Effected
                                 ? images.LoadImage(image, frame.parts().data(), part)
                                 : images.LoadImage(image));
}

CGxPZxFrame* CGxPZFMgr::LoadFrameWith(uint16_t index, CGxPZDMgr* images, PartImages kind) {
    return m_items.Load(index, [&] {
        CGxPZxFrame* frame = GetContainer()->GetFrame(index);
        // Without an image manager the frame is still returned, but no part is bound and no
        // rectangle is calculated.
        if (frame && images) {
            for (int part = 0; part < frame->partCount(); ++part) {
                // The image index is asked for by part alone and so refers to the frame just
                // decoded; this loop has to follow GetFrame directly.
                BindPart(*frame, part, *images, GetContainer()->GetImageIndex(part), kind);
            }
            // Measuring needs the image sizes, so it has to wait until the parts are bound.
            frame->CalcFrameRect();
        }
        return frame;
    });
}

CGxPZxFrame* CGxPZFMgr::LoadFrame(uint16_t index, CGxPZDMgr* images, const tagEffect*, int16_t*,
                                  int16_t*) {
    return LoadFrameWith(index, images, PartImages::Plain);
}

CGxPZxFrame* CGxPZFMgr::LoadFrameEx(uint16_t index, CGxPZDPackage* package, const tagEffect*,
                                    int16_t*, int16_t*) {
    return m_items.Load(index, [&] {
        CGxPZF& file = *GetContainer();
        CGxPZxFrame* frame = file.GetFrame(index);
        if (!frame) {
            return frame;
        }
        // A null package binds nothing, yet the frame is still measured and returned.
        for (int part = 0; package && part < frame->partCount(); ++part) {
            const uint16_t image = file.GetImageIndex(part);
            // Each part names its own image file, so one frame can mix images from several
            // managers.
            CGxPZDMgr* images = package->GetManager(file.GetPackageIndex(part));
            // A missing or closed manager leaves just this part unbound; the others are still
            // tried.
            if (images && images->IsOpen()) {
                BindPart(*frame, part, *images, image, PartImages::Plain);
            }
        }
        frame->CalcFrameRect();
        return frame;
    });
}

CGxPZxFrame** CGxPZFMgr::LoadFrameAll(CGxPZDMgr* images) {
    return LoadAll([&](int index) { return LoadFrame(static_cast<uint16_t>(index), images); });
}

CGxPZxFrame** CGxPZFMgr::LoadFrameAllEx(CGxPZDPackage* package) {
    return LoadAll([&](int index) { return LoadFrameEx(static_cast<uint16_t>(index), package); });
}

void CGxPZFMgr::ChangeModuleWith(int index, CGxPZDMgr* images, PartImages kind) {
    CGxPZxFrame* frame = GetFrame(index);
    if (!frame || !images) {
        return;
    }
    for (int part = 0; part < frame->partCount(); ++part) {
        // Asks by frame and part, since the frame was decoded earlier and others may have followed
        // it. A negative answer leaves the part's present image in place.
        const int image = GetContainer()->GetSubFrameIndex(index, part);
        if (image >= 0) {
            BindPart(*frame, part, *images, static_cast<uint16_t>(image), kind);
        }
    }
}

void CGxPZFMgr::ChangeModule(int index, CGxPZDMgr* images) {
    ChangeModuleWith(index, images, PartImages::Plain);
}

void CGxPZFMgr::ChangeModuleAll(CGxPZDMgr* images) {
    for (int index = 0; index < GetCount(); ++index) {
        ChangeModule(index, images);
    }
}

CGxPZxFrame* CGxEffectPZFMgr::LoadFrame(uint16_t index, CGxPZDMgr* images, const tagEffect*,
                                        int16_t*, int16_t*) {
    return LoadFrameWith(index, images, PartImages::Effected);
}

CGxPZFMgr* GXPZFMGR_PM_PARAM_NORMAL() {
    return new CGxPZFMgr;
}

CGxPZFMgr* GXPZFMGR_PM_PARAM_EFFECT() {
    return new CGxEffectPZFMgr;
}

// This and the next three functions create the same plain manager as the normal kind. As with the
// others, the caller receives a new object to delete.
CGxPZFMgr* GXPZFMGR_PM_PARAM_REGION() {
    return new CGxPZFMgr;
}

CGxPZFMgr* GXPZFMGR_PM_PARAM_REGIONPAL() {
    return new CGxPZFMgr;
}

CGxPZFMgr* GXPZFMGR_PM_PARAM_ZERO() {
    return new CGxPZFMgr;
}

CGxPZFMgr* GXPZFMGR_PM_PARAM_ZEROPAL() {
    return new CGxPZFMgr;
}

CGxPZFMgr* GXPZFMGR_PM_PARAM_PZDPACKAGE() {
    // The package version makes each part carry the number of its image file, which LoadFrameEx
    // needs to pick a manager.
    return new CGxPZFMgr(kPzfPackageVersion);
}
