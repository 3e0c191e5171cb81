/*
 * Builds managers for sprite files, sets them up, opens them and decodes what the caller asked
 * for. Whole packages go through openPackage and loadPackage, while separate image, frame and
 * animation files have their own open helpers. Options that act at opening are set between
 * SetSource and Open, and the palette is chosen after Open but before any image is decoded.
 * Managers are held in a Ref on the way, so a failed step releases them, and Detach passes the
 * hold on to the caller.
 */
#include "hollin/gfx/package/loaders.h"

namespace {

// The up-down flip's work buffer, in bytes: a longer image is left unflipped.
constexpr uint32_t kPackageFlipBuffer = 15813;
constexpr uint32_t kRecolouredItemFlipBuffer = 31626;
constexpr uint32_t kFrameFileFlipBuffer = 3072;

uint32_t sourceWord(bool asset, GxSourceWord part) {
    return (asset ? GXPZX_SRC_RESOURCE : GXPZX_SRC_FILESTREAM) | part;
}

Ref<CGxPZxMgr> newManager(const char* path, bool asset, GxSourceWord part, bool keepFrameIndexes) {
    auto manager = makeRef<CGxPZxMgr>();
    // The factories must be in place before SetSource, which calls them to make the image and
    // frame managers.
    manager->SetParameter(GXPZD_TYPE_ZERO, GXPZDMGR_PM_PARAM_ZEROEFFECTEX,
                          GXPZFMGR_PM_PARAM_ZEROEFFECTEX);
    if (!manager->SetSource(path, sourceWord(asset, part))) {
        return {};
    }
    // Callers ask for the whole package or for the animations alone, and both leave an animation
    // manager once SetSource has succeeded, so it is used without a test.
    manager->GetPZAMgr()->GetContainer()->SetKeepIndexes(keepFrameIndexes);
    return manager;
}

// GsLoadPzx and GsLoadPzxPal fill the first two fields by position, so those must keep their
// order.
struct PackageOptions {
    bool keepFrameIndexes = false;
    int frameCapacity = 0;
    uint32_t flipBuffer = kPackageFlipBuffer;
    bool recolour = false;
    const char* mplPath = nullptr;
    int palette = kOwnPalette;
};

Ref<CGxPZxMgr> openPackage(const char* path, bool asset, const PackageOptions& options) {
    Ref<CGxPZxMgr> package = newManager(path, asset, GXPZX_PART_ALL, options.keepFrameIndexes);
    if (!package) {
        return {};
    }
    package->GetPZDMgr()->GetContainer()->SetFlipUDBufferSize(options.flipBuffer);
    if (options.frameCapacity != 0) {
        package->GetPZFMgr()->GetContainer()->SetCapacity(options.frameCapacity);
    }
    if (options.recolour &&
        !package->SetMPLSource(options.mplPath, sourceWord(asset, GXPZX_PART_ALL))) {
        return {};
    }
    if (!package->Open()) {
        return {};
    }
    // Has to come before any decoding, since images already made keep the palette they were given.
    if (options.recolour) {
        package->SetMPLPalette(options.palette);
    }
    return package;
}

// Close ends the reading but keeps the managers, so the caller can still ask the package for its
// items.
CGxPZxMgr* loadPackage(const char* path, bool asset, const PackageOptions& options) {
    Ref<CGxPZxMgr> package = openPackage(path, asset, options);
    if (package) {
        package->GetPZDMgr()->LoadImageAll();
        package->LoadFrameAll();
        package->LoadAniAll();
        package->Close();
    }
    return package.Detach();
}

// No image or frame manager is made here, so the animations are later loaded with null for both.
Ref<CGxPZxMgr> openAnimations(const char* path, bool asset, bool keepFrameIndexes) {
    Ref<CGxPZxMgr> manager = newManager(path, asset, GXPZX_PART_PZA, keepFrameIndexes);
    // `Open` succeeds even when it drops the animations, and here they are all there is.
    if (!manager || !manager->Open() || !manager->GetPZAMgr()) {
        return {};
    }
    return manager;
}

Ref<CGxPZDMgr> openImages(const char* pzdPath, const char* mplPath, bool asset, int palette) {
    auto images = Ref<CGxPZDMgr>::Adopt(GXPZDMGR_PM_PARAM_ZEROEFFECTEX());
    const uint32_t word = sourceWord(asset, GXPZX_PART_PZD);
    // Without a path or with a negative number the MPL file is not touched, and the images keep
    // their own colours.
    const bool recolour = mplPath && palette >= 0;
    if (!images->SetSource(pzdPath, word) || (recolour && !images->SetMPLSource(mplPath, word))) {
        return {};
    }
    images->GetContainer()->SetFlipUDBufferSize(kFrameFileFlipBuffer);
    if (!images->Open()) {
        return {};
    }
    if (recolour) {
        images->GetContainer()->SetMPLPalette(palette);
    }
    return images;
}

Ref<CGxPZFMgr> openFrames(const char* pzfPath, bool asset) {
    auto frames = Ref<CGxPZFMgr>::Adopt(GXPZFMGR_PM_PARAM_ZEROEFFECTEX());
    if (!frames->SetSource(pzfPath, sourceWord(asset, GXPZX_PART_PZF)) || !frames->Open()) {
        return {};
    }
    return frames;
}

// Has `frames` load the frame of each entry of one animation, with its images. An index for which
// GetAni gives null does nothing, and entries with a negative frame index are passed over.
void cacheFramesOf(const CGxPZAMgr& animations, int index, CGxPZFMgr& frames, CGxPZDMgr& images) {
    const CGxPZxAni* ani = animations.GetAni(index);
    for (int entry = 0; ani && entry < ani->frameCount(); ++entry) {
        const int frame = animations.GetContainer()->GetAniFrameIndex(index, entry);
        if (frame >= 0) {
            // The caller wants only what `frames` keeps, so the hold that LoadFrame hands out is
            // given back at once.
            Ref<CGxPZxFrame>::Adopt(frames.LoadFrame(static_cast<uint16_t>(frame), &images))
                .Reset();
        }
    }
}

}  // namespace

CGxPZxMgr* GsLoadPzx(const char* path, bool asset, bool keepFrameIndexes, int frameCapacity) {
    return loadPackage(path, asset, {keepFrameIndexes, frameCapacity});
}

CGxPZxMgr* GsLoadPzxPal(const char* path, const char* mplPath, int palette, bool asset,
                        bool keepFrameIndexes, int frameCapacity) {
    PackageOptions options{keepFrameIndexes, frameCapacity};
    // Set whatever the palette number is, so a refused MPL source fails the load even when the
    // number is negative. GsLoadPzxPartMPL differs in this.
    options.recolour = true;
    options.mplPath = mplPath;
    options.palette = palette;
    return loadPackage(path, asset, options);
}

CGxReference* GsLoadPzxPart(CGxPZxMgr* package, tagPZxType type, int index) {
    // The other loaders pass the result of an open helper straight in, so a null package has to be
    // accepted here. The range test keeps the cast below from turning 65536 into item 0.
    if (!package || index < 0 || index > UINT16_MAX) {
        return nullptr;
    }
    const auto item = static_cast<uint16_t>(index);
    switch (type) {
        case GXPZX_TYPE_PZD:
            return package->GetPZDMgr() ? package->GetPZDMgr()->LoadImage(item) : nullptr;
        case GXPZX_TYPE_PZF:
            return package->LoadFrame(item);
        case GXPZX_TYPE_PZA:
            return package->LoadAni(item);
    }
    return nullptr;
}

CGxReference* GsLoadPzxPart(const char* path, tagPZxType type, int index, bool asset) {
    // The temporary Ref lives until the end of the full expression, so the package is there while
    // the item loads and is released afterwards.
    return GsLoadPzxPart(openPackage(path, asset, {}).Get(), type, index);
}

CGxReference* GsLoadPzxPartMPL(const char* path, const char* mplPath, tagPZxType type, int index,
                               bool asset, int palette) {
    PackageOptions options;
    options.flipBuffer = kRecolouredItemFlipBuffer;
    options.recolour = palette >= 0;
    options.mplPath = mplPath;
    options.palette = palette;
    return GsLoadPzxPart(openPackage(path, asset, options).Get(), type, index);
}

CGxPZxMgr* GsLoadPza(const char* path, bool asset, bool keepFrameIndexes) {
    Ref<CGxPZxMgr> manager = openAnimations(path, asset, keepFrameIndexes);
    if (manager) {
        manager->LoadAniAll();
        manager->Close();
    }
    return manager.Detach();
}

CGxPZxMgr* GsLoadPzaPart(const int* animations, const char* path, bool asset,
                         bool keepFrameIndexes) {
    // An empty list is refused before any file is opened. The loop below therefore runs at least
    // once.
    if (!animations || *animations == kEndOfAniList) {
        return nullptr;
    }
    Ref<CGxPZxMgr> manager = openAnimations(path, asset, keepFrameIndexes);
    for (const int* index = animations; *index != kEndOfAniList; ++index) {
        // One animation that fails to load fails the whole call. A null manager also ends here at
        // the first entry, so Close below is not reached with it.
        if (!Ref<CGxReference>::Adopt(GsLoadPzxPart(manager.Get(), GXPZX_TYPE_PZA, *index))) {
            return nullptr;
        }
    }
    manager->Close();
    return manager.Detach();
}

CGxPZFMgr* GsLoadPzf(const char* pzfPath, const char* pzdPath, const char* mplPath, bool asset,
                     int palette) {
    // The image manager is needed only while the frames load, and its hold ends with this
    // function.
    const Ref<CGxPZDMgr> images = openImages(pzdPath, mplPath, asset, palette);
    Ref<CGxPZFMgr> frames = openFrames(pzfPath, asset);
    if (!images || !frames) {
        return nullptr;
    }
    frames->LoadFrameAll(images.Get());
    frames->Close();
    return frames.Detach();
}

CGxPZFMgr* GsLoadPzfPart(CGxPZAMgr* manager, const int* animations, const char* pzfPath,
                         const char* pzdPath, const char* mplPath, bool asset, int palette) {
    const Ref<CGxPZDMgr> images = openImages(pzdPath, mplPath, asset, palette);
    Ref<CGxPZFMgr> frames = openFrames(pzfPath, asset);
    if (!manager || !animations || !images || !frames) {
        return nullptr;
    }
    // Unlike in GsLoadPzaPart, an unknown animation is passed over and does not fail the call. An
    // empty list gives a manager for which no frame was loaded.
    for (const int* index = animations; *index != kEndOfAniList; ++index) {
        cacheFramesOf(*manager, *index, *frames, *images);
    }
    return frames.Detach();
}
