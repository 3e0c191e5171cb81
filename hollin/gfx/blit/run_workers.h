// The workers for run-length images, to be installed with `SetZeroBlendFunc`. `Param` is `int` for
// an operation that has a parameter (see `enumDrawOP`); one that is out of range draws nothing.
//
// BLEND256 is a finer alternative to BLEND16, with levels 1-255.
#pragma once

#include "hollin/gfx/blit/pixel_format.h"

/// `dst` is where the image's first pixel lands; `lineStep` leads from a line's end to the next.
template <class Pixel, class... Param>
using RunWorker = void (*)(Pixel* dst, const uint8_t* codes, const Pixel16* palette, int lineStep,
                           Param... param);

/// Draws only a window of the image, counted in the order in which its pixels are stored.
template <class Pixel, class... Param>
using ClippedRunWorker = void (*)(Pixel* dst, const uint8_t* codes, const Pixel16* palette,
                                  int lineStep, int skipLeft, int visibleWidth, int skipTop,
                                  int visibleHeight, Param... param);

extern const RunWorker<Pixel16> DrawOP_COPY_Compress_16, DrawOP_LIGHTEN_Compress_16,
    DrawOP_DARKEN_Compress_16, DrawOP_DIFFERENT_Compress_16, DrawOP_NEGATIVE_Compress_16,
    DrawOP_GRAY_Compress_16;
extern const RunWorker<Pixel16, int> DrawOP_BLEND16_Compress_16, DrawOP_BLEND256_Compress_16,
    DrawOP_ADD_Compress_16, DrawOP_SUB_Compress_16, DrawOP_VOID_Compress_16,
    DrawOP_SHADOW_Compress_16, DrawOP_RGB_Compress_16, DrawOP_RGBHALF_Compress_16,
    DrawOP_RGBADD_Compress_16, DrawOP_RGBMULTI_Compress_16, DrawOP_OUTLINE_Compress_16,
    DrawOP_ENLARGE_Compress_16, DrawOP_FLIP_Compress_16, DrawOP_FX_Compress_16;
extern const ClippedRunWorker<Pixel16> DrawOP_COPY_ClippingCompress_16,
    DrawOP_LIGHTEN_ClippingCompress_16, DrawOP_DARKEN_ClippingCompress_16,
    DrawOP_DIFFERENT_ClippingCompress_16, DrawOP_NEGATIVE_ClippingCompress_16,
    DrawOP_GRAY_ClippingCompress_16;
extern const ClippedRunWorker<Pixel16, int> DrawOP_BLEND16_ClippingCompress_16,
    DrawOP_BLEND256_ClippingCompress_16, DrawOP_ADD_ClippingCompress_16,
    DrawOP_SUB_ClippingCompress_16, DrawOP_VOID_ClippingCompress_16,
    DrawOP_SHADOW_ClippingCompress_16, DrawOP_RGB_ClippingCompress_16,
    DrawOP_RGBHALF_ClippingCompress_16, DrawOP_RGBADD_ClippingCompress_16,
    DrawOP_RGBMULTI_ClippingCompress_16, DrawOP_OUTLINE_ClippingCompress_16,
    DrawOP_ENLARGE_ClippingCompress_16, DrawOP_FLIP_ClippingCompress_16,
    DrawOP_FX_ClippingCompress_16;

extern const RunWorker<Pixel32> DrawOP_COPY_Compress_32, DrawOP_LIGHTEN_Compress_32,
    DrawOP_DARKEN_Compress_32, DrawOP_DIFFERENT_Compress_32, DrawOP_NEGATIVE_Compress_32,
    DrawOP_GRAY_Compress_32;
extern const RunWorker<Pixel32, int> DrawOP_BLEND16_Compress_32, DrawOP_BLEND256_Compress_32,
    DrawOP_ADD_Compress_32, DrawOP_SUB_Compress_32, DrawOP_VOID_Compress_32,
    DrawOP_SHADOW_Compress_32, DrawOP_RGB_Compress_32, DrawOP_RGBHALF_Compress_32,
    DrawOP_RGBADD_Compress_32, DrawOP_RGBMULTI_Compress_32, DrawOP_OUTLINE_Compress_32,
    DrawOP_ENLARGE_Compress_32, DrawOP_FLIP_Compress_32, DrawOP_FX_Compress_32;
extern const ClippedRunWorker<Pixel32> DrawOP_COPY_ClippingCompress_32,
    DrawOP_LIGHTEN_ClippingCompress_32, DrawOP_DARKEN_ClippingCompress_32,
    DrawOP_DIFFERENT_ClippingCompress_32, DrawOP_NEGATIVE_ClippingCompress_32,
    DrawOP_GRAY_ClippingCompress_32;
extern const ClippedRunWorker<Pixel32, int> DrawOP_BLEND16_ClippingCompress_32,
    DrawOP_BLEND256_ClippingCompress_32, DrawOP_ADD_ClippingCompress_32,
    DrawOP_SUB_ClippingCompress_32, DrawOP_VOID_ClippingCompress_32,
    DrawOP_SHADOW_ClippingCompress_32, DrawOP_RGB_ClippingCompress_32,
    DrawOP_RGBHALF_ClippingCompress_32, DrawOP_RGBADD_ClippingCompress_32,
    DrawOP_RGBMULTI_ClippingCompress_32, DrawOP_OUTLINE_ClippingCompress_32,
    DrawOP_ENLARGE_ClippingCompress_32, DrawOP_FLIP_ClippingCompress_32,
    DrawOP_FX_ClippingCompress_32;
