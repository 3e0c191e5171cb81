// A ".mpl" file of replacement palettes, read whole and in sets, and then laid on a sample package.
#include "hollin/gfx/image/effect_codes.h"
#include "hollin/gfx/image/palette/mpl.h"
#include "hollin/gfx/package/loaders.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/hollin/hollin_world.h"

namespace {

constexpr char kFile[] = "fuzz.mpl";
/// A small package of run-length images, which palettes recolour.
constexpr char kPackage[] = "ground.pzx";
constexpr int kPalettesTried = 4;

void readEach(CGxMPL& palettes) {
    // The parser belongs to the open palette file, so `palettes` has to outlive this reference.
    CGxMPLParser& parser = *palettes.GetParser();
    for (int index = 0; index < palettes.GetTotalContentsCount(); ++index) {
        parser.GetChangeAllPalette(index);
        for (int sub = 0; sub < 3; ++sub) {
            parser.GetChangePalette(index, sub);
        }
        palettes.GetColours16(index);
        palettes.GetEffectChange(static_cast<uint16_t>(index), EFFECT_PALETTE_FIRST + 1);
    }
}

void drawRecoloured(int palette) {
    // `Adopt` takes over the reference that the loader returns, so the package is released on
    // every way out of this function.
    const auto package = Ref<CGxPZxMgr>::Adopt(GsLoadPzxPal(kPackage, kFile, palette));
    if (!package) {
        return;
    }
    for (int i = 0; i < package->GetFrameCount(); ++i) {
        if (CGxPZxFrame* frame = package->GetFrame(i)) {
            frame->Draw(100, 100);
        }
    }
    // The recolouring comes after the drawing and asks for the next palette along. With a file of
    // 2 palettes the calls ask for 1 and then 2, so the last one names an index just past the end.
    CGxMPL::ChangePalette(kFile, GXPZX_SRC_RESOURCE, package->GetPZDMgr(), palette + 1);
}

}  // namespace

FUZZ_TARGET(palette_file) {
    fuzz::HollinWorld::get().addFile(kFile, data, size);
    CGxMPL palettes;
    if (!palettes.SetSource(kFile, GXPZX_SRC_RESOURCE) || !palettes.Open()) {
        return;
    }
    readEach(palettes);
    // Each palette loads and draws the package anew, so the count is capped to keep an input
    // short: 10 palettes give 4 rounds, 2 give 2.
    const int count = std::min(palettes.GetTotalContentsCount(), kPalettesTried);
    for (int palette = 0; palette < count; ++palette) {
        drawRecoloured(palette);
    }
}
