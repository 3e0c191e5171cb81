// What the run-length workers do with each run. Every painter has one `paint`, for whole and for
// clipped images and for both depths.
#pragma once

#include "hollin/gfx/blit/displace.h"
#include "hollin/gfx/blit/enlarge.h"
#include "hollin/gfx/blit/pixel_rules.h"
#include "hollin/gfx/blit/run_walker.h"
#include "hollin/gfx/draw_op.h"

namespace run_painters {

// Holds what one worker call was given; it owns none of the memory it points at. `Pixel` fixes the
// depth and `Window` the clipping, both at compile time, so the painters need no separate code for
// either.
template <class Pixel, class Window>
struct Job {
    Pixel* dst;
    const uint8_t* codes;
    // Stays in Pixel16 at both depths; `color` converts an entry each time it is used.
    const Pixel16* palette;
    // Counted in pixels, since it is added to an offset into `dst`. Flip and Enlarge each read it
    // in their own way.
    int lineStep;
    Window window;

    Pixel color(const LiteralRun& run, ptrdiff_t i) const {
        return PixelFormat<Pixel>::fromPalette(palette[run.indexes[i]]);
    }

    // `i` counts in stored order and only the index into the destination is multiplied by
    // `Direction`, so a mirrored run is clipped by the same range as an unmirrored one.
    template <int Direction = 1, class Rule>
    void paintRun(const LiteralRun& run, Rule rule) const {
        // A run of 10 pixels at column 3, in a window of columns 5 to 8, gives the range 2 to 6.
        // For a run wholly outside the window `end` can be below `begin`, and then neither loop
        // runs.
        const PixelRange visible = window.visiblePart(run);
        Pixel* const pixels = dst + run.offset;
        const auto paintPixel = [&](ptrdiff_t i, Pixel source) {
            pixels[Direction * i] = rule(source, pixels[Direction * i]);
        };
        // Looking a batch of colours up before any is written lets them be stored together.
        constexpr int kBatch = 4;
        ptrdiff_t i = visible.begin;
        for (; i + kBatch <= visible.end; i += kBatch) {
            Pixel colors[kBatch];
            for (int k = 0; k < kBatch; ++k) {
                colors[k] = color(run, i + k);
            }
            for (int k = 0; k < kBatch; ++k) {
                paintPixel(i + k, colors[k]);
            }
        }
        // Takes the 0 to 3 pixels left over, which includes the whole of a run shorter than a
        // batch.
        for (; i < visible.end; ++i) {
            paintPixel(i, color(run, i));
        }
    }

    template <int Direction = 1, class Rule>
    void paintImage(int signedLineStep, Rule rule) const {
        walkRuns<Direction>(codes, signedLineStep, window,
                            [&](const LiteralRun& run) { paintRun<Direction>(run, rule); });
    }
};

inline constexpr auto kCopyRule = [](auto source, auto) { return source; };

/// Any operation of pixel_rules.h.
template <class Op>
struct PerPixel {
    template <class Pixel, class Window, class... Param>
    static void paint(Job<Pixel, Window> job, Param... param) {
        // The operation makes its rule from the parameter and passes it to this lambda, which is
        // generic because rules differ in type.
        Op::template withRule<Pixel>([job](auto rule) { job.paintImage(job.lineStep, rule); },
                                     param...);
    }
};

// Displaces the background under the image's opaque pixels. The runs serve only as a shape:
// neither their indexes nor the palette is read.
struct Void {
    template <class Pixel, class Window>
    static void paint(Job<Pixel, Window> job, int reach) {
        if (!pixel_rules::isStrength(reach)) {
            return;
        }
        walkRuns(job.codes, job.lineStep, job.window, [&](const LiteralRun& run) {
            const PixelRange visible = job.window.visiblePart(run);
            displaceRandomly(job.dst + run.offset + visible.begin, visible.end - visible.begin,
                             reach, [](int) { return true; });
        });
    }
};

/// Draws the image with one pixel of `color` on either side of each run.
struct Outline {
    template <class Pixel, class Window>
    static void paint(Job<Pixel, Window> job, int color) {
        walkRuns(job.codes, job.lineStep, job.window, [&](const LiteralRun& run) {
            // The outline pixel and the run's pixel next to it must both be in the window. With
            // columns 5 to 8 shown, a run starting at 9 leaves no mark at 8, and one starting at 5
            // gets no left pixel.
            const auto showsBothSidesOf = [&](int column) {
                return job.window.showsColumn(column - 1) && job.window.showsColumn(column);
            };
            if (showsBothSidesOf(run.column)) {
                // The parameter is already a destination pixel value, so it bypasses the palette
                // conversion.
                job.dst[run.offset - 1] = static_cast<Pixel>(color);
            }
            job.paintRun(run, kCopyRule);
            if (showsBothSidesOf(run.column + run.length)) {
                job.dst[run.offset + run.length] = static_cast<Pixel>(color);
            }
        });
    }
};

/// `dst` is where the first stored pixel lands, and `lineStep` is a distance without a direction.
struct Flip {
    // For lines of 10 pixels on a pitch of 100, `lineStep` has to be 110 for either single flip
    // and 90 for both, because the walk has already moved 10 pixels forwards or backwards by the
    // end of a line. An unknown mode draws nothing.
    template <class Pixel, class Window>
    static void paint(Job<Pixel, Window> job, int mode) {
        if (mode == FLIP_LEFT_RIGHT) {
            job.template paintImage<-1>(job.lineStep, kCopyRule);
        } else if (mode == FLIP_UP_DOWN) {
            job.paintImage(-job.lineStep, kCopyRule);
        } else if (mode == FLIP_BOTH) {
            job.template paintImage<-1>(-job.lineStep, kCopyRule);
        }
    }
};

/// `lineStep` is the whole pitch, and the window counts destination pixels.
struct Enlarge {
    template <class Pixel, class Window>
    static void paint(Job<Pixel, Window> job, int factor) {
        paintWith(job, factor, screenEnlargeSettings());
    }

    template <class Pixel, class Window>
    static void paintWith(Job<Pixel, Window> job, int factor, EnlargeSettings settings) {
        // `paintBlocks` divides by the factor, so zero must be stopped here.
        if (factor < 1 || !pixel_rules::isStrength(settings.alpha)) {
            return;
        }
        if (settings.additive) {
            paintBlocks(job, factor, pixel_rules::scaledAdd<Pixel>(settings.alpha));
        } else {
            paintBlocks(job, factor, pixel_rules::alphaMix<Pixel>(settings.alpha));
        }
    }

private:
    static ImageWindow boundsOf(ImageWindow window) { return window; }
    // Gives an unclipped image edges to calculate with, which also cuts it at 32767 destination
    // pixels each way.
    static ImageWindow boundsOf(WholeImage) { return {0, INT16_MAX, 0, INT16_MAX}; }

    /// A block is cut at the window's right and bottom edges, but one that starts left of it or
    /// above it is left out whole.
    template <class Pixel, class Window, class Rule>
    static void paintBlocks(Job<Pixel, Window> job, int factor, Rule rule) {
        const ImageWindow bounds = boundsOf(job.window);
        // Counts the blocks that start before `edge`. With a factor of 3, edge 7 gives 3 blocks
        // (at 0, 3 and 6) and edge 6 gives 2.
        const auto blocksBefore = [factor](int edge) {
            return edge < 1 ? 0 : (edge - 1) / factor + 1;
        };
        const int firstColumn = blocksBefore(bounds.skipLeft);
        const int firstRow = blocksBefore(bounds.skipTop);
        // The window in stored pixels. With a factor of 3 and destination columns 7 to 16, it
        // holds stored columns 3 to 5, drawn from 9, 12 and 15; the last is cut to 2 pixels.
        const ImageWindow stored{firstColumn, blocksBefore(bounds.right()) - firstColumn, firstRow,
                                 blocksBefore(bounds.bottom()) - firstRow};
        // The line step is 0 because `run.offset` goes unused: each block's place is worked out
        // from its row and column.
        walkRuns(job.codes, 0, stored, [&](const LiteralRun& run) {
            const int top = run.row * factor;
            const PixelRange visible = stored.visiblePart(run);
            for (int i = visible.begin; i < visible.end; ++i) {
                const int left = (run.column + i) * factor;
                paintBlock(job.dst + ptrdiff_t{top} * job.lineStep + left, job.lineStep,
                           std::min(factor, bounds.right() - left),
                           std::min(factor, bounds.bottom() - top), job.color(run, i), rule);
            }
        });
    }
};

}  // namespace run_painters
