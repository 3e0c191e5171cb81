/*
 * Runs the fade, colour blend and wave effects on the main screen through replaceable workers. An
 * entry checks its arguments and limits the rectangle, then `runOn` finds the first pixel and
 * calls the worker with the pixel type of the screen's depth. Fade and blend respect the clip; the
 * waves are limited by the frame buffer alone. `SetScreenEffectFunc` fills the worker and entry
 * pointers, so it has to run before the application uses an entry.
 */
#include "hollin/gfx/effects/screen_effects.h"

#include <algorithm>

#include "hollin/gfx/blit/surface.h"
#include "hollin/gfx/effects/screen_workers.h"

namespace {

/// A rectangle in the frame buffer's own rows.
struct Area {
    int x;
    int y;
    int w;
    int h;
};

ClipRange overlap(int position, int size, ClipRange clip) {
    // The sum is made in 64 bits, and raising it to `clip.begin` keeps the result within an int.
    // Position -10 with size 30 in a clip of 0 to 240 gives 0 to 20; a range outside the clip ends
    // up with `begin` not below `end`, which the caller tests.
    const int64_t end = std::max<int64_t>(int64_t{position} + size, clip.begin);
    return {std::max(position, clip.begin), static_cast<int>(std::min<int64_t>(end, clip.end))};
}

/// Calls `worker`, as the `Worker` of the screen's depth, on the pixels of `area`.
template <template <class> class Worker, class... Args>
void runOn(const _MC_GrpFrameBuffer& buffer, Area area, AnyWorker worker, Args... args) {
    if (area.w < 1 || area.h < 1 || buffer.pixels == nullptr) {
        return;
    }
    // The type of the pointer passed in selects the worker's signature, so one body serves each
    // depth.
    const auto call = [&](auto* pixels) {
        using Pixel = std::remove_pointer_t<decltype(pixels)>;
        worker.callAs<Worker<Pixel>>(pixels + area.y * buffer.width + area.x, rowBytesOf(buffer),
                                     area.w, area.h, args...);
    };
    // The library has no workers for 8 bits, but an application may install its own.
    if (buffer.bitsPerPixel == 8) {
        call(reinterpret_cast<uint8_t*>(buffer.pixels));
    } else {
        withTypedPixels(buffer, call);
    }
}

template <template <class> class Worker, class... Args>
void runClipped(Area area, AnyWorker worker, Args... args) {
    const Surface surface = mainSurface();
    const ClipRange columns = overlap(area.x, area.w, surface.columns);
    const ClipRange rows = overlap(area.y, area.h, surface.rows);
    if (columns.begin < columns.end && rows.begin < rows.end) {
        // The clip counts rows from below the reserved ones, while an `Area` counts from the top
        // of the buffer, hence the added `topRows`.
        runOn<Worker>(surface.buffer,
                      {columns.begin, rows.begin + surface.topRows, columns.end - columns.begin,
                       rows.end - rows.begin},
                      worker, args...);
    }
}

bool isEffectLevel(int level) {
    return level >= 0 && level < kScreenEffectLevels;
}

template <class Entry>
void install(AnyWorker& workerSlot, Entry& entrySlot, AnyWorker worker, AnyWorker entry) {
    workerSlot = worker;
    entrySlot = entry.as<Entry>();
}

}  // namespace

void Screen_FADEOUT16_Real(int x, int y, int w, int h, int level) {
    if (isEffectLevel(level)) {
        runClipped<FadeWorker>({x, y, w, h}, g_funcScreenSub, level);
    }
}

void Screen_FADEOUT32_Real(int x, int y, int w, int h, int level) {
    Screen_FADEOUT16_Real(x, y, w, h, level);
}

void Screen_RGBBLEND16_Real(int x, int y, int w, int h, uint32_t color, int level) {
    if (isEffectLevel(level)) {
        runClipped<RgbBlendWorker>({x, y, w, h}, g_funcScreenRGB, static_cast<int>(color), level);
    }
}

void Screen_WAVEH_Real(int x, int y, int w, int h, const int8_t* table, int period, bool vertical) {
    const _MC_GrpFrameBuffer buffer = mainSurface().buffer;
    // The corner is moved into the buffer without shortening the size: `x` = -10 with `w` = 50
    // covers columns 0 to 49.
    const int left = std::max(0, std::min(x, buffer.width - 1));
    const int top = std::max(0, std::min(y, buffer.height - 1));
    const Area area{left, top, std::min(w, buffer.width - left), std::min(h, buffer.height - top)};
    runOn<WaveWorker>(buffer, area, vertical ? g_funcScreenWaveV : g_funcScreenWaveH, table,
                      period);
}

void Screen_WAVEV_Real(int x, int y, int w, int h, const int8_t* table, int period, bool vertical) {
    Screen_WAVEH_Real(x, y, w, h, table, period, vertical);
}

void SetScreenEffectFunc(ScreenEffectKind kind, AnyWorker worker, AnyWorker entry) {
    switch (kind) {
        case SCREEN_EFFECT_FADE_OUT:
            install(g_funcScreenSub, g_funcFadeOut16, worker, entry);
            break;
        case SCREEN_EFFECT_RGB_BLEND:
            install(g_funcScreenRGB, g_funcRGBBlend16, worker, entry);
            break;
        // The two waves have separate workers but share the entry pointer, so the kind installed
        // last decides the entry for both.
        case SCREEN_EFFECT_WAVE_HORIZONTAL:
            install(g_funcScreenWaveH, g_funcWaveScreen, worker, entry);
            break;
        case SCREEN_EFFECT_WAVE_VERTICAL:
            install(g_funcScreenWaveV, g_funcWaveScreen, worker, entry);
            break;
    }
}
