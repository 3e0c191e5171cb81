// The workers for raw images, to be installed with `SetBlendFunc`. A parameter (see `enumDrawOP`)
// that is out of range draws nothing.
//
// BLEND256 is a finer alternative to BLEND16, with levels 1-255.
#pragma once

#include "hollin/gfx/blit/pixel_format.h"

/// The key of an opaque draw: no pixel equals it.
inline constexpr uint32_t kNoColorKey = 0xFFFFFFFF;

/// Covers `w` x `h` destination pixels, but for those whose source equals `key`. Pitches are
/// pixels.
template <class Pixel>
using RawWorker = void (*)(Pixel* dst, const Pixel* src, int w, int h, int dstPitch, int srcPitch,
                           uint32_t key);

template <class Pixel>
using RawParamWorker = void (*)(Pixel* dst, const Pixel* src, int w, int h, int dstPitch,
                                int srcPitch, int param, uint32_t key);

extern const RawWorker<Pixel16> DrawOP_COPY_16, DrawOP_LIGHTEN_16, DrawOP_DARKEN_16,
    DrawOP_DIFFERENT_16, DrawOP_NEGATIVE_16, DrawOP_GRAY_16;
extern const RawParamWorker<Pixel16> DrawOP_BLEND16_16, DrawOP_BLEND256_16, DrawOP_ADD_16,
    DrawOP_SUB_16, DrawOP_VOID_16, DrawOP_SHADOW_16, DrawOP_RGB_16, DrawOP_RGBHALF_16,
    DrawOP_RGBADD_16, DrawOP_RGBMULTI_16, DrawOP_ENLARGE_16, DrawOP_FLIP_16, DrawOP_FX_16;

extern const RawWorker<Pixel32> DrawOP_COPY_32, DrawOP_LIGHTEN_32, DrawOP_DARKEN_32,
    DrawOP_DIFFERENT_32, DrawOP_NEGATIVE_32, DrawOP_GRAY_32;
extern const RawParamWorker<Pixel32> DrawOP_BLEND16_32, DrawOP_BLEND256_32, DrawOP_ADD_32,
    DrawOP_SUB_32, DrawOP_VOID_32, DrawOP_SHADOW_32, DrawOP_RGB_32, DrawOP_RGBHALF_32,
    DrawOP_RGBADD_32, DrawOP_RGBMULTI_32, DrawOP_ENLARGE_32, DrawOP_FLIP_32, DrawOP_FX_32;
