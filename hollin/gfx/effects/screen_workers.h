// The workers of the screen effects, to be installed with `SetScreenEffectFunc`. Each changes the
// `w` x `h` pixels from `dst` onwards, in rows that lie `rowBytes` apart.
#pragma once

#include "hollin/gfx/blit/pixel_format.h"

template <class Pixel>
using FadeWorker = void (*)(Pixel* dst, int rowBytes, int w, int h, int level);

template <class Pixel>
using RgbBlendWorker = void (*)(Pixel* dst, int rowBytes, int w, int h, int color, int level);

/// The last row or column takes the table's first offset. A positive offset pulls the picture left
/// or up; beyond the edge of the screen, the pixel on the edge repeats.
template <class Pixel>
using WaveWorker = void (*)(Pixel* dst, int rowBytes, int w, int h, const int8_t* table,
                            int period);

extern const FadeWorker<Pixel16> Screen_FADEOUT16_16;
extern const RgbBlendWorker<Pixel16> Screen_RGBBLEND16_16;
extern const WaveWorker<Pixel16> Screen_WAVEH_16, Screen_WAVEV_16;

extern const FadeWorker<Pixel32> Screen_FADEOUT16_32;
extern const RgbBlendWorker<Pixel32> Screen_RGBBLEND16_32;
extern const WaveWorker<Pixel32> Screen_WAVEH_32, Screen_WAVEV_32;
