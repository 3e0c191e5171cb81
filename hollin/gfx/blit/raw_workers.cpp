/*
 * Implements the loops that paint raw pixels, once as templates for both pixel sizes. In most
 * workers the operation checks its parameter and hands a rule to RawJob::paint, which adds the
 * colour key test and walks the rows. Copying, displacing, flipping and scaling have bodies of
 * their own, because they work on whole rows, choose other steps or paint blocks. Nothing here
 * clips, so the caller must pass a rectangle that fits both buffers.
 */
#include "hollin/gfx/blit/raw_workers.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "hollin/gfx/blit/displace.h"
#include "hollin/gfx/blit/enlarge.h"
#include "hollin/gfx/blit/pixel_rules.h"
#include "hollin/gfx/draw_op.h"

using namespace pixel_rules;

namespace {

template <class Pixel>
struct RawJob {
    Pixel* dst;
    const Pixel* src;
    int w;
    int h;
    // Pitches are signed, as a flip walks the destination rows upwards with a negative one.
    ptrdiff_t dstPitch;
    ptrdiff_t srcPitch;
    uint32_t key;

    template <class PaintRow>
    void forEachRow(PaintRow paintRow) const {
        for (int row = 0; row < h; ++row) {
            paintRow(dst + row * dstPitch, src + row * srcPitch);
        }
    }

    /// Takes source pixel `srcStep` x i to destination pixel `dstStep` x i of each row.
    template <class Rule>
    void paintAll(Rule rule, ptrdiff_t dstStep, ptrdiff_t srcStep) const {
        // The width is copied into the lambda, so the inner loop does not have to reread a member
        // after each pixel it writes.
        forEachRow([=, count = w](Pixel* to, const Pixel* from) {
            for (int i = 0; i < count; ++i) {
                to[i * dstStep] = rule(from[i * srcStep], to[i * dstStep]);
            }
        });
    }

    template <class Rule>
    void paint(Rule rule, ptrdiff_t dstStep = 1, ptrdiff_t srcStep = 1) const {
        // A key too large for the pixel type cannot match, so the test is left out; kNoColorKey
        // takes this path for 16-bit pixels. No uint32_t exceeds the maximum of a 32-bit pixel, so
        // there an opaque draw goes through the keyed rule as well.
        if (key > std::numeric_limits<Pixel>::max()) {
            paintAll(rule, dstStep, srcStep);
            return;
        }
        // A keyed pixel rewrites the old value: a loop without a branch can be vectorized.
        const auto keyedRule = [rule, keyPixel = static_cast<Pixel>(key)](Pixel s, Pixel d) {
            // The rule also runs for keyed pixels and its result is then dropped, so a rule must
            // have no side effects.
            const Pixel painted = rule(s, d);
            return s == keyPixel ? d : painted;
        };
        paintAll(keyedRule, dstStep, srcStep);
    }
};

template <class Op, class Pixel>
void perPixel(Pixel* dst, const Pixel* src, int w, int h, int dstPitch, int srcPitch,
              uint32_t key) {
    const RawJob<Pixel> job{dst, src, w, h, dstPitch, srcPitch, key};
    // The operation decides whether this lambda runs at all, and the type of `rule` gives each
    // rule its own compiled loop.
    Op::template withRule<Pixel>([job](auto rule) { job.paint(rule); });
}

// The variant for operations with a parameter. The pointer types of the constants at the end of
// the file choose between the two overloads.
template <class Op, class Pixel>
void perPixel(Pixel* dst, const Pixel* src, int w, int h, int dstPitch, int srcPitch, int param,
              uint32_t key) {
    const RawJob<Pixel> job{dst, src, w, h, dstPitch, srcPitch, key};
    Op::template withRule<Pixel>([job](auto rule) { job.paint(rule); }, param);
}

template <class Pixel>
void copy(Pixel* dst, const Pixel* src, int w, int h, int dstPitch, int srcPitch, uint32_t key) {
    if (key != kNoColorKey) {
        perPixel<Copy>(dst, src, w, h, dstPitch, srcPitch, key);
    } else if (w > 0) {
        // Rows are moved with memmove, which allows source and destination to overlap within a
        // row. The check on `w` matters because a negative width would turn into a huge size_t.
        RawJob<Pixel>{dst, src, w, h, dstPitch, srcPitch, key}.forEachRow(
            [w](Pixel* to, const Pixel* from) { std::memmove(to, from, w * sizeof(Pixel)); });
    }
}

template <class Pixel>
void displace(Pixel* dst, const Pixel* src, int w, int h, int dstPitch, int srcPitch, int reach,
              uint32_t key) {
    if (!isStrength(reach)) {
        return;
    }
    RawJob<Pixel>{dst, src, w, h, dstPitch, srcPitch, key}.forEachRow(
        [&](Pixel* to, const Pixel* from) {
            // The source gives only the shape: displaceRandomly receives the destination row and a
            // test that tells which columns are not keyed out.
            displaceRandomly(to, w, reach, [&](int i) { return from[i] != key; });
        });
}

/// On a mirrored axis the image lands one pixel further on than it would unmirrored.
template <class Pixel>
void flip(Pixel* dst, const Pixel* src, int w, int h, int dstPitch, int srcPitch, int mode,
          uint32_t key) {
    if (!isFlipMode(mode)) {
        return;
    }
    RawJob<Pixel> job{dst, src, w, h, dstPitch, srcPitch, key};
    // The source is read forwards, and only the destination runs backwards. With w = 4, source
    // columns 0 to 3 go to destination columns 4, 3, 2 and 1.
    if (flipsColumns(mode)) {
        job.dst += w;
    }
    if (flipsRows(mode)) {
        // The start must move down before the pitch is negated, or it would move up instead.
        job.dst += h * job.dstPitch;
        job.dstPitch = -job.dstPitch;
    }
    Copy::withRule<Pixel>([&](auto rule) { job.paint(rule, flipsColumns(mode) ? -1 : 1); });
}

/// Enlarges by a positive `factor`; otherwise shrinks by its magnitude.
template <class Pixel>
void scale(Pixel* dst, const Pixel* src, int w, int h, int dstPitch, int srcPitch, int factor,
           uint32_t key) {
    // The parameter already carries the factor, so the strength of the mix comes from the shared
    // screen settings.
    const int alpha = screenEnlargeSettings().alpha;
    if (!isStrength(alpha)) {
        return;
    }
    const auto rule = alphaMix<Pixel>(alpha);
    if (factor < 1) {
        // Shrinking takes one source pixel out of each `step` in both directions: factor -3 reads
        // columns 0, 3, 6 and every third row. `w` and `h` still count destination pixels.
        const ptrdiff_t step = -ptrdiff_t{factor};
        RawJob<Pixel>{dst, src, w, h, dstPitch, step * srcPitch, key}.paint(rule, 1, step);
        return;
    }
    // Each source pixel fills a square of `factor` pixels, cut off at the right and bottom edges.
    // With w = 7 and factor 3 the blocks start at 0, 3 and 6, and the last is one pixel wide.
    for (int top = 0, row = 0; top < h; top += factor, ++row) {
        for (int left = 0, column = 0; left < w; left += factor, ++column) {
            const Pixel source = src[row * srcPitch + column];
            if (source != key) {
                paintBlock(dst + top * dstPitch + left, dstPitch, std::min(factor, w - left),
                           std::min(factor, h - top), source, rule);
            }
        }
    }
}

}  // namespace

// The declared pointer type selects both the pixel size and the overload. The extern declarations
// in the header matter too: without them these const objects would be private to this file.
const RawWorker<Pixel16> DrawOP_COPY_16 = copy;
const RawParamWorker<Pixel16> DrawOP_BLEND16_16 = perPixel<Blend16>;
const RawParamWorker<Pixel16> DrawOP_BLEND256_16 = perPixel<Blend256>;
const RawParamWorker<Pixel16> DrawOP_ADD_16 = perPixel<Add>;
const RawParamWorker<Pixel16> DrawOP_SUB_16 = perPixel<Sub>;
const RawParamWorker<Pixel16> DrawOP_VOID_16 = displace;
const RawParamWorker<Pixel16> DrawOP_SHADOW_16 = perPixel<Shadow>;
const RawWorker<Pixel16> DrawOP_LIGHTEN_16 = perPixel<Lighten>;
const RawWorker<Pixel16> DrawOP_DARKEN_16 = perPixel<Darken>;
const RawWorker<Pixel16> DrawOP_DIFFERENT_16 = perPixel<Different>;
const RawWorker<Pixel16> DrawOP_NEGATIVE_16 = perPixel<Negative>;
const RawWorker<Pixel16> DrawOP_GRAY_16 = perPixel<Gray>;
const RawParamWorker<Pixel16> DrawOP_RGB_16 = perPixel<Rgb>;
const RawParamWorker<Pixel16> DrawOP_RGBHALF_16 = perPixel<RgbHalf>;
// RgbAddUnlessBlack leaves the destination alone for a zero colour, where plain RgbAdd would copy
// the image.
const RawParamWorker<Pixel16> DrawOP_RGBADD_16 = perPixel<RgbAddUnlessBlack>;
const RawParamWorker<Pixel16> DrawOP_RGBMULTI_16 = perPixel<RgbMulti>;
const RawParamWorker<Pixel16> DrawOP_ENLARGE_16 = scale;
const RawParamWorker<Pixel16> DrawOP_FLIP_16 = flip;
const RawParamWorker<Pixel16> DrawOP_FX_16 = perPixel<Fx>;

const RawWorker<Pixel32> DrawOP_COPY_32 = copy;
const RawParamWorker<Pixel32> DrawOP_BLEND16_32 = perPixel<Blend16>;
const RawParamWorker<Pixel32> DrawOP_BLEND256_32 = perPixel<Blend256>;
const RawParamWorker<Pixel32> DrawOP_ADD_32 = perPixel<Add>;
const RawParamWorker<Pixel32> DrawOP_SUB_32 = perPixel<Sub>;
const RawParamWorker<Pixel32> DrawOP_VOID_32 = displace;
const RawParamWorker<Pixel32> DrawOP_SHADOW_32 = perPixel<Shadow>;
const RawWorker<Pixel32> DrawOP_LIGHTEN_32 = perPixel<Lighten>;
const RawWorker<Pixel32> DrawOP_DARKEN_32 = perPixel<Darken>;
const RawWorker<Pixel32> DrawOP_DIFFERENT_32 = perPixel<Different>;
const RawWorker<Pixel32> DrawOP_NEGATIVE_32 = perPixel<Negative>;
const RawWorker<Pixel32> DrawOP_GRAY_32 = perPixel<Gray>;
const RawParamWorker<Pixel32> DrawOP_RGB_32 = perPixel<Rgb>;
const RawParamWorker<Pixel32> DrawOP_RGBHALF_32 = perPixel<RgbHalf>;
const RawParamWorker<Pixel32> DrawOP_RGBADD_32 = perPixel<RgbAddUnlessBlack>;
const RawParamWorker<Pixel32> DrawOP_RGBMULTI_32 = perPixel<RgbMulti>;
const RawParamWorker<Pixel32> DrawOP_ENLARGE_32 = scale;
const RawParamWorker<Pixel32> DrawOP_FLIP_32 = flip;
const RawParamWorker<Pixel32> DrawOP_FX_32 = perPixel<Fx>;
