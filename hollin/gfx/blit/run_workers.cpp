/*
 * Defines the worker pointers for run-length images, for whole and clipped drawing at both depths.
 * Calling one enters `whole` or `clipped`, which packs the arguments into a Job and passes it to
 * the painter named in the table; the painter then walks the run codes. No state is kept between
 * calls. The header included here declares the pointers `extern`, and without that these `const`
 * definitions would be local to this file.
 */
#include "hollin/gfx/blit/run_workers.h"

#include "hollin/gfx/blit/run_painters.h"

using namespace pixel_rules;
using namespace run_painters;

namespace {

// Only `Painter` is named in the tables below. `Pixel` and `Param` are deduced from the type of
// the pointer being initialised, so a painter whose `paint` does not accept that parameter fails
// to compile.
template <class Painter, class Pixel, class... Param>
void whole(Pixel* dst, const uint8_t* codes, const Pixel16* palette, int lineStep, Param... param) {
    // The braces fill Job's fields by position, so their order must follow its declaration. The
    // last, empty pair is the WholeImage, which has no data.
    Painter::paint(Job<Pixel, WholeImage>{dst, codes, palette, lineStep, {}}, param...);
}

// `dst` remains the place of the image's first pixel even when that pixel is clipped away, since
// the walk starts at the first code and counts its offset through skipped rows and columns too.
// For an image hanging 3 pixels over the left edge, `dst` lies 3 pixels before that edge and
// `skipLeft` is 3.
template <class Painter, class Pixel, class... Param>
void clipped(Pixel* dst, const uint8_t* codes, const Pixel16* palette, int lineStep, int skipLeft,
             int visibleWidth, int skipTop, int visibleHeight, Param... param) {
    // The order is left, width, top, height. All four are plain ints, so the compiler would not
    // notice two of them exchanged.
    const ImageWindow window{skipLeft, visibleWidth, skipTop, visibleHeight};
    Painter::paint(Job<Pixel, ImageWindow>{dst, codes, palette, lineStep, window}, param...);
}

}  // namespace

// Operations without a parameter use the type without `int`, which leaves `Param` empty.
const RunWorker<Pixel16> DrawOP_COPY_Compress_16 = whole<PerPixel<Copy>>;
const RunWorker<Pixel16, int> DrawOP_BLEND16_Compress_16 = whole<PerPixel<Blend16>>;
// Shares the BLEND operation with the worker above, but on another scale: levels go up to 255 here
// and to 15 there.
const RunWorker<Pixel16, int> DrawOP_BLEND256_Compress_16 = whole<PerPixel<Blend256OrCopy>>;
const RunWorker<Pixel16, int> DrawOP_ADD_Compress_16 = whole<PerPixel<Add>>;
const RunWorker<Pixel16, int> DrawOP_SUB_Compress_16 = whole<PerPixel<Sub>>;
// Not a PerPixel operation, because it moves background pixels about and so needs a stretch of the
// destination at a time, not one pixel.
const RunWorker<Pixel16, int> DrawOP_VOID_Compress_16 = whole<Void>;
// Unlike the strengths of ADD and SUB, 0 is a valid level here: none of the background remains.
const RunWorker<Pixel16, int> DrawOP_SHADOW_Compress_16 = whole<PerPixel<Shadow>>;
const RunWorker<Pixel16> DrawOP_LIGHTEN_Compress_16 = whole<PerPixel<Lighten>>;
const RunWorker<Pixel16> DrawOP_DARKEN_Compress_16 = whole<PerPixel<Darken>>;
const RunWorker<Pixel16> DrawOP_DIFFERENT_Compress_16 = whole<PerPixel<Different>>;
const RunWorker<Pixel16> DrawOP_NEGATIVE_Compress_16 = whole<PerPixel<Negative>>;
const RunWorker<Pixel16> DrawOP_GRAY_Compress_16 = whole<PerPixel<Gray>>;
const RunWorker<Pixel16, int> DrawOP_RGB_Compress_16 = whole<PerPixel<Rgb>>;
const RunWorker<Pixel16, int> DrawOP_RGBHALF_Compress_16 = whole<PerPixel<RgbHalf>>;
const RunWorker<Pixel16, int> DrawOP_RGBADD_Compress_16 = whole<PerPixel<RgbAdd>>;
const RunWorker<Pixel16, int> DrawOP_RGBMULTI_Compress_16 = whole<PerPixel<RgbMulti>>;
// Needs its own painter because it writes beside a run as well as on it. Unclipped, a run at
// column 0 puts its left pixel one place before the image's line.
const RunWorker<Pixel16, int> DrawOP_OUTLINE_Compress_16 = whole<Outline>;
// Expects the whole pitch as `lineStep`, where COPY and the other per-pixel workers expect the
// distance from a line's end to the next line.
const RunWorker<Pixel16, int> DrawOP_ENLARGE_Compress_16 = whole<Enlarge>;
// `dst` is the corner where the first stored pixel lands, such as the top right one for
// FLIP_LEFT_RIGHT.
const RunWorker<Pixel16, int> DrawOP_FLIP_Compress_16 = whole<Flip>;
const RunWorker<Pixel16, int> DrawOP_FX_Compress_16 = whole<PerPixel<Fx>>;

// The clipped set repeats the operations above with the same painters; only the window differs. A
// new operation needs an entry in each of the four sets.
const ClippedRunWorker<Pixel16> DrawOP_COPY_ClippingCompress_16 = clipped<PerPixel<Copy>>;
const ClippedRunWorker<Pixel16, int> DrawOP_BLEND16_ClippingCompress_16 =
    clipped<PerPixel<Blend16>>;
const ClippedRunWorker<Pixel16, int> DrawOP_BLEND256_ClippingCompress_16 =
    clipped<PerPixel<Blend256OrCopy>>;
const ClippedRunWorker<Pixel16, int> DrawOP_ADD_ClippingCompress_16 = clipped<PerPixel<Add>>;
const ClippedRunWorker<Pixel16, int> DrawOP_SUB_ClippingCompress_16 = clipped<PerPixel<Sub>>;
// Only background under the visible part of a run is displaced.
const ClippedRunWorker<Pixel16, int> DrawOP_VOID_ClippingCompress_16 = clipped<Void>;
const ClippedRunWorker<Pixel16, int> DrawOP_SHADOW_ClippingCompress_16 = clipped<PerPixel<Shadow>>;
const ClippedRunWorker<Pixel16> DrawOP_LIGHTEN_ClippingCompress_16 = clipped<PerPixel<Lighten>>;
const ClippedRunWorker<Pixel16> DrawOP_DARKEN_ClippingCompress_16 = clipped<PerPixel<Darken>>;
const ClippedRunWorker<Pixel16> DrawOP_DIFFERENT_ClippingCompress_16 = clipped<PerPixel<Different>>;
const ClippedRunWorker<Pixel16> DrawOP_NEGATIVE_ClippingCompress_16 = clipped<PerPixel<Negative>>;
const ClippedRunWorker<Pixel16> DrawOP_GRAY_ClippingCompress_16 = clipped<PerPixel<Gray>>;
const ClippedRunWorker<Pixel16, int> DrawOP_RGB_ClippingCompress_16 = clipped<PerPixel<Rgb>>;
const ClippedRunWorker<Pixel16, int> DrawOP_RGBHALF_ClippingCompress_16 =
    clipped<PerPixel<RgbHalf>>;
const ClippedRunWorker<Pixel16, int> DrawOP_RGBADD_ClippingCompress_16 = clipped<PerPixel<RgbAdd>>;
const ClippedRunWorker<Pixel16, int> DrawOP_RGBMULTI_ClippingCompress_16 =
    clipped<PerPixel<RgbMulti>>;
// Outline pixels are clipped as well, so a run that begins at the window's left edge has none on
// that side.
const ClippedRunWorker<Pixel16, int> DrawOP_OUTLINE_ClippingCompress_16 = clipped<Outline>;
// The window counts enlarged pixels here. With a factor of 2, a `skipLeft` of 4 starts at stored
// column 2.
const ClippedRunWorker<Pixel16, int> DrawOP_ENLARGE_ClippingCompress_16 = clipped<Enlarge>;
// The window counts stored pixels, so a `skipLeft` of 3 with FLIP_LEFT_RIGHT leaves out the three
// rightmost pixels on the screen.
const ClippedRunWorker<Pixel16, int> DrawOP_FLIP_ClippingCompress_16 = clipped<Flip>;
const ClippedRunWorker<Pixel16, int> DrawOP_FX_ClippingCompress_16 = clipped<PerPixel<Fx>>;

// The 32-bit workers still take a Pixel16 palette, and each colour is converted as it is looked
// up.
const RunWorker<Pixel32> DrawOP_COPY_Compress_32 = whole<PerPixel<Copy>>;
const RunWorker<Pixel32, int> DrawOP_BLEND16_Compress_32 = whole<PerPixel<Blend16>>;
const RunWorker<Pixel32, int> DrawOP_BLEND256_Compress_32 = whole<PerPixel<Blend256OrCopy>>;
const RunWorker<Pixel32, int> DrawOP_ADD_Compress_32 = whole<PerPixel<Add>>;
const RunWorker<Pixel32, int> DrawOP_SUB_Compress_32 = whole<PerPixel<Sub>>;
const RunWorker<Pixel32, int> DrawOP_VOID_Compress_32 = whole<Void>;
const RunWorker<Pixel32, int> DrawOP_SHADOW_Compress_32 = whole<PerPixel<Shadow>>;
const RunWorker<Pixel32> DrawOP_LIGHTEN_Compress_32 = whole<PerPixel<Lighten>>;
const RunWorker<Pixel32> DrawOP_DARKEN_Compress_32 = whole<PerPixel<Darken>>;
const RunWorker<Pixel32> DrawOP_DIFFERENT_Compress_32 = whole<PerPixel<Different>>;
const RunWorker<Pixel32> DrawOP_NEGATIVE_Compress_32 = whole<PerPixel<Negative>>;
const RunWorker<Pixel32> DrawOP_GRAY_Compress_32 = whole<PerPixel<Gray>>;
const RunWorker<Pixel32, int> DrawOP_RGB_Compress_32 = whole<PerPixel<Rgb>>;
const RunWorker<Pixel32, int> DrawOP_RGBHALF_Compress_32 = whole<PerPixel<RgbHalf>>;
const RunWorker<Pixel32, int> DrawOP_RGBADD_Compress_32 = whole<PerPixel<RgbAdd>>;
const RunWorker<Pixel32, int> DrawOP_RGBMULTI_Compress_32 = whole<PerPixel<RgbMulti>>;
// The colour must be given as a Pixel32 value here, since it is only cast and never converted from
// 16 bits.
const RunWorker<Pixel32, int> DrawOP_OUTLINE_Compress_32 = whole<Outline>;
const RunWorker<Pixel32, int> DrawOP_ENLARGE_Compress_32 = whole<Enlarge>;
const RunWorker<Pixel32, int> DrawOP_FLIP_Compress_32 = whole<Flip>;
const RunWorker<Pixel32, int> DrawOP_FX_Compress_32 = whole<PerPixel<Fx>>;

// Has the same painters as the 16-bit clipped set, so a change to a painter reaches both depths.
const ClippedRunWorker<Pixel32> DrawOP_COPY_ClippingCompress_32 = clipped<PerPixel<Copy>>;
const ClippedRunWorker<Pixel32, int> DrawOP_BLEND16_ClippingCompress_32 =
    clipped<PerPixel<Blend16>>;
const ClippedRunWorker<Pixel32, int> DrawOP_BLEND256_ClippingCompress_32 =
    clipped<PerPixel<Blend256OrCopy>>;
const ClippedRunWorker<Pixel32, int> DrawOP_ADD_ClippingCompress_32 = clipped<PerPixel<Add>>;
const ClippedRunWorker<Pixel32, int> DrawOP_SUB_ClippingCompress_32 = clipped<PerPixel<Sub>>;
const ClippedRunWorker<Pixel32, int> DrawOP_VOID_ClippingCompress_32 = clipped<Void>;
const ClippedRunWorker<Pixel32, int> DrawOP_SHADOW_ClippingCompress_32 = clipped<PerPixel<Shadow>>;
const ClippedRunWorker<Pixel32> DrawOP_LIGHTEN_ClippingCompress_32 = clipped<PerPixel<Lighten>>;
const ClippedRunWorker<Pixel32> DrawOP_DARKEN_ClippingCompress_32 = clipped<PerPixel<Darken>>;
const ClippedRunWorker<Pixel32> DrawOP_DIFFERENT_ClippingCompress_32 = clipped<PerPixel<Different>>;
const ClippedRunWorker<Pixel32> DrawOP_NEGATIVE_ClippingCompress_32 = clipped<PerPixel<Negative>>;
const ClippedRunWorker<Pixel32> DrawOP_GRAY_ClippingCompress_32 = clipped<PerPixel<Gray>>;
const ClippedRunWorker<Pixel32, int> DrawOP_RGB_ClippingCompress_32 = clipped<PerPixel<Rgb>>;
const ClippedRunWorker<Pixel32, int> DrawOP_RGBHALF_ClippingCompress_32 =
    clipped<PerPixel<RgbHalf>>;
const ClippedRunWorker<Pixel32, int> DrawOP_RGBADD_ClippingCompress_32 = clipped<PerPixel<RgbAdd>>;
const ClippedRunWorker<Pixel32, int> DrawOP_RGBMULTI_ClippingCompress_32 =
    clipped<PerPixel<RgbMulti>>;
const ClippedRunWorker<Pixel32, int> DrawOP_OUTLINE_ClippingCompress_32 = clipped<Outline>;
// As at 16 bits, the window is in destination pixels and `lineStep` is the whole pitch.
const ClippedRunWorker<Pixel32, int> DrawOP_ENLARGE_ClippingCompress_32 = clipped<Enlarge>;
const ClippedRunWorker<Pixel32, int> DrawOP_FLIP_ClippingCompress_32 = clipped<Flip>;
const ClippedRunWorker<Pixel32, int> DrawOP_FX_ClippingCompress_32 = clipped<PerPixel<Fx>>;
