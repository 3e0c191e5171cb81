/*
 * Fills the library's global tables of draw and screen effect functions for one colour depth, and
 * empties them at the end. The macros build each worker's name from the operation and the depth.
 * Because the tables are global, the object's lifetime decides when drawing works.
 */
#include "tests/support/hollin/all_workers.h"

#include "hollin/gfx/blit/fx_table.h"
#include "hollin/gfx/blit/raw_workers.h"
#include "hollin/gfx/blit/registry.h"
#include "hollin/gfx/blit/run_workers.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "hollin/gfx/effects/screen_workers.h"

// A worker by its name less the depth. It needs `m_bitsPerPixel` in scope.
#define WORKER(name) (m_bitsPerPixel == 32 ? AnyWorker(name##_32) : AnyWorker(name##_16))
// Sets just the two workers for compressed pictures, the plain and the clipping one.
#define INSTALL_RUNS(op, name) \
    SetZeroBlendFunc(op, WORKER(DrawOP_##name##_Compress), WORKER(DrawOP_##name##_ClippingCompress))
// Sets the worker for raw pictures too. For ADD at 16 bits that is DrawOP_ADD_16.
#define INSTALL_AS(op, name) (SetBlendFunc(op, WORKER(DrawOP_##name)), INSTALL_RUNS(op, name))
#define INSTALL(name) INSTALL_AS(DRAWOP_##name, name)

namespace support {

AllWorkers::AllWorkers(int bitsPerPixel) : m_bitsPerPixel(bitsPerPixel) {
    MakeFxTable();
    INSTALL(COPY);
    // Spelled out because the worker's name differs from that of the operation.
    INSTALL_AS(DRAWOP_BLEND, BLEND16);
    INSTALL(ADD);
    INSTALL(SUB);
    INSTALL(VOID);
    INSTALL(SHADOW);
    INSTALL(LIGHTEN);
    INSTALL(DARKEN);
    INSTALL(DIFFERENT);
    INSTALL(NEGATIVE);
    INSTALL(GRAY);
    INSTALL(RGB);
    INSTALL(RGBHALF);
    INSTALL(RGBADD);
    INSTALL(RGBMULTI);
    // Outlines get workers for compressed pictures only.
    INSTALL_RUNS(DRAWOP_OUTLINE, OUTLINE);
    INSTALL(ENLARGE);
    INSTALL(FLIP);
    INSTALL(FX);
    SetScreenEffectFunc(SCREEN_EFFECT_FADE_OUT, WORKER(Screen_FADEOUT16), Screen_FADEOUT16_Real);
    SetScreenEffectFunc(SCREEN_EFFECT_RGB_BLEND, WORKER(Screen_RGBBLEND16), Screen_RGBBLEND16_Real);
    SetScreenEffectFunc(SCREEN_EFFECT_WAVE_HORIZONTAL, WORKER(Screen_WAVEH), Screen_WAVEH_Real);
    SetScreenEffectFunc(SCREEN_EFFECT_WAVE_VERTICAL, WORKER(Screen_WAVEV), Screen_WAVEV_Real);
}

AllWorkers::~AllWorkers() {
    // Clears every operation instead of restoring what was set before, so when two of these
    // objects overlap, the end of one leaves the other without workers.
    for (int op = 0; op < kDrawOpCount; ++op) {
        SetBlendFunc(static_cast<enumDrawOP>(op), nullptr);
        SetZeroBlendFunc(static_cast<enumDrawOP>(op), nullptr, nullptr);
    }
    // Relies on the effects' values running without a gap from the first to the last of the four.
    for (int kind = SCREEN_EFFECT_FADE_OUT; kind <= SCREEN_EFFECT_WAVE_VERTICAL; ++kind) {
        SetScreenEffectFunc(static_cast<ScreenEffectKind>(kind), nullptr, nullptr);
    }
    ClearFxTable();
}

// Can be const because it changes the library's tables and not this object. The destructor clears
// these workers as well.
void AllWorkers::useFineBlend() const {
    INSTALL_AS(DRAWOP_BLEND, BLEND256);
}

}  // namespace support
