// A ".pzd" file of images, read by the image manager that the first byte chooses. The next two
// bytes are the effect codes that each image is loaded with.
#include "formats/pzd_writer.h"
#include "hollin/gfx/frame/placed_image.h"
#include "hollin/gfx/image/effect_codes.h"
#include "hollin/gfx/image/pzd_manager.h"
#include "hollin/gfx/image/pzx_bitmap.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/hollin/hollin_world.h"

namespace {

using Factory = CGxPZDMgr* (*)();

// The input's first byte, modulo the 8 entries, picks one: both 1 and 9 choose the second.
// `forEachManager` writes these indexes into its seeds, so a new entry gets seeds of its own.
constexpr Factory kManagers[] = {
    GXPZDMGR_PM_PARAM_NORMAL,     GXPZDMGR_PM_PARAM_EFFECT,       GXPZDMGR_PM_PARAM_REGION,
    GXPZDMGR_PM_PARAM_REGIONPAL,  GXPZDMGR_PM_PARAM_ZERO,         GXPZDMGR_PM_PARAM_ZEROPAL,
    GXPZDMGR_PM_PARAM_ZEROEFFECT, GXPZDMGR_PM_PARAM_ZEROEFFECTEX,
};
constexpr size_t kChoiceBytes = 3;
constexpr char kFile[] = "fuzz.pzd";

/// The kinds of file that the samples lack: 8-bit, packed and region images.
std::vector<fuzz::Bytes> otherKinds() {
    // Three pixels by two, as six palette indexes that use both colours of `rgb`.
    const formats::IndexedImage picture{3, 2, {0, 1, 0, 1, 0, 1}};
    const formats::RgbPalette rgb = {{1, 2, 3}, {4, 5, 6}};
    return {
        formats::writeStandAlone(
            formats::writePzd(formats::EightBitPzd{rgb, {{picture, {}, {1, 0}}}})),
        formats::writeStandAlone(formats::writePzd(
            formats::EightBitPzd{{}, {{picture, rgb}}, formats::Packing::EachImage})),
        formats::writeStandAlone(
            formats::writePzd(formats::RegionPzd{rgb, picture, {{0, 0, 1, 1}, {1, 0, 2, 2}}})),
    };
}

std::vector<fuzz::Bytes> forEachManager(const fuzz::Bytes& sample) {
    // The hand-made files don't depend on the sample, so only the first call adds them. That call
    // gives 4 files times 8 managers, 32 seeds, and each later one gives 8.
    static bool otherKindsGiven = false;
    std::vector<fuzz::Bytes> files = {sample};
    if (!otherKindsGiven) {
        otherKindsGiven = true;
        for (fuzz::Bytes& other : otherKinds()) {
            files.push_back(std::move(other));
        }
    }
    std::vector<fuzz::Bytes> seeds;
    for (const fuzz::Bytes& file : files) {
        for (uint8_t manager = 0; manager < std::size(kManagers); ++manager) {
            // The order has to match what the target reads: the manager's index, the two effect
            // codes, then the file. Together the first three make up `kChoiceBytes`.
            fuzz::Bytes seed = {manager, EFFECT_FLIP_UD, EFFECT_FLIP_LR};
            seed.insert(seed.end(), file.begin(), file.end());
            seeds.push_back(std::move(seed));
        }
    }
    return seeds;
}

// Draws with the corner at the origin, far out, and just above and left of the origin. The pixels
// read are the first, the last and one outside: for a 3 by 2 image (0, 0), (2, 1) and (3, -1).
void drawImage(CGxPZxBitmap& image) {
    image.Draw(0, 0);
    image.Draw(470, 310, DRAWOP_ADD, 8);
    image.Draw(-2, -2);
    fuzz::consume(image.GetPixel(0, 0));
    fuzz::consume(image.GetPixel(image.GetWidth() - 1, image.GetHeight() - 1));
    fuzz::consume(image.GetPixel(image.GetWidth(), -1));
}

}  // namespace

FUZZ_TARGET_SEEDED_BY(sprite_images, forEachManager) {
    if (size < kChoiceBytes) {
        return;
    }
    fuzz::HollinWorld::get().addFile(kFile, data + kChoiceBytes, size - kChoiceBytes);
    // The chosen function returns a new manager, which `Adopt` takes over, so it is released on
    // the early return too.
    const auto manager = Ref<CGxPZDMgr>::Adopt(kManagers[data[0] % std::size(kManagers)]());
    manager->SetMPLSource("player0.mpl", GXPZX_SRC_RESOURCE);
    if (!manager->SetSource(kFile, GXPZX_SRC_RESOURCE) || !manager->Open()) {
        return;
    }
    std::vector<FramePart> parts(1);
    // One part carries both codes and is reused for every image, so an input tries a single pair
    // of effects.
    parts[0].codes = {data[1], data[2]};
    for (int index = 0; index < manager->GetCount(); ++index) {
        const auto image = Ref<CGxPZxBitmap>::Adopt(
            manager->LoadImage(static_cast<uint16_t>(index), parts.data(), 0));
        if (image) {
            drawImage(*image);
        }
    }
}
