/*
 * Stores the input as a package, then opens it twice, once for each kind of source. Each opening
 * uses a sprite manager of its own, so nothing loaded from the assets serves the second pass. A
 * package that doesn't open ends only its own pass.
 */
#include "tests/fuzz/hollin/sprites.h"

#include <algorithm>

#include "hollin/gfx/package/loaders.h"
#include "tests/fuzz/hollin/hollin_world.h"

namespace fuzz {
namespace {

constexpr char kFile[] = "fuzz.pzx";
/// Enough to use every kind of part, and few enough that an input takes milliseconds.
constexpr int kItemsUsed = 24;

// Takes over the reference of a loaded object and works out its type, so the loops can test and
// release it in one place.
template <class T>
Ref<T> held(T* object) {
    return Ref<T>::Adopt(object);
}

void drawFrame(CGxPZxFrame& frame) {
    frame.Draw(240, 160);
    frame.Draw(0, 0, DRAWOP_FLIP, FLIP_BOTH);
    frame.Draw(470, 310, DRAWOP_ADD, 8);
}

void playAnimation(CGxPZxAni& shared) {
    // Plays a copy built from the loaded animation, so the ticks advance the copy's state.
    CGxPZxAni ani(&shared, true);
    ani.Play(true);
    for (int tick = 0; tick < 8; ++tick) {
        ani.Draw(240, 160);
        ani.DoPlay();
    }
    CGxPZxAni::Intersect(&ani, 240, 160, 240, 160, 0);
}

void drawFrom(uint32_t sourceWord) {
    CGxPZxMgr sprites;
    sprites.SetParameter(GXPZD_TYPE_ZERO, GXPZDMGR_PM_PARAM_ZEROEFFECTEX,
                         GXPZFMGR_PM_PARAM_ZEROEFFECTEX);
    if (!sprites.SetSource(kFile, sourceWord) || !sprites.Open()) {
        return;
    }
    for (int i = 0; i < std::min(sprites.GetFrameCount(), kItemsUsed); ++i) {
        if (const auto frame = held(sprites.LoadFrame(static_cast<uint16_t>(i)))) {
            drawFrame(*frame);
        }
    }
    for (int i = 0; i < std::min(sprites.GetAniCount(), kItemsUsed); ++i) {
        if (const auto ani = held(sprites.LoadAni(static_cast<uint16_t>(i)))) {
            playAnimation(*ani);
        }
    }
}

}  // namespace

void drawPackage(const uint8_t* data, size_t size, uint32_t parts) {
    HollinWorld::get().addFile(kFile, data, size);
    drawFrom(GXPZX_SRC_RESOURCE | parts);
    drawFrom(GXPZX_SRC_FILESTREAM | parts);
}

}  // namespace fuzz
