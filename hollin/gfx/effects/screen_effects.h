// Effects on a rectangle of the main screen, in place. The application calls an entry through its
// pointer; the entry clips and hands the pixels to the installed worker (see screen_workers.h).
#pragma once

#include <cstdint>

#include "hollin/gfx/blit/any_worker.h"

enum ScreenEffectKind : int32_t {
    SCREEN_EFFECT_FADE_OUT = 0,
    SCREEN_EFFECT_RGB_BLEND = 1,
    SCREEN_EFFECT_WAVE_HORIZONTAL = 2,
    SCREEN_EFFECT_WAVE_VERTICAL = 3,
};

/// Levels are sixteenths, 0-15; any other changes nothing.
inline constexpr int kScreenEffectLevels = 16;

/// Keeps `level` sixteenths of the brightness.
void Screen_FADEOUT16_Real(int x, int y, int w, int h, int level);
void Screen_FADEOUT32_Real(int x, int y, int w, int h, int level);
/// Mixes in `level` + 1 sixteenths of `color`.
void Screen_RGBBLEND16_Real(int x, int y, int w, int h, uint32_t color, int level);
/// Displaces rows, or columns with `vertical`, by the `period` offsets of `table` in turn. The two
/// are the same entry. They take rows of the frame buffer and pay no heed to the clip.
void Screen_WAVEH_Real(int x, int y, int w, int h, const int8_t* table, int period, bool vertical);
void Screen_WAVEV_Real(int x, int y, int w, int h, const int8_t* table, int period, bool vertical);

// The entries, null until installed. Both waves share one.
inline decltype(&Screen_FADEOUT16_Real) g_funcFadeOut16 = nullptr;
inline decltype(&Screen_RGBBLEND16_Real) g_funcRGBBlend16 = nullptr;
inline decltype(&Screen_WAVEH_Real) g_funcWaveScreen = nullptr;

inline AnyWorker g_funcScreenSub, g_funcScreenRGB, g_funcScreenWaveH, g_funcScreenWaveV;

/// An unknown kind is ignored.
void SetScreenEffectFunc(ScreenEffectKind kind, AnyWorker worker, AnyWorker entry);
