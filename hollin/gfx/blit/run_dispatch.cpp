/*
 * Draws a run-length image on a target surface. PutCompressImg fills a RunCall, clips it, places
 * it and calls the installed worker. Clipping comes first because it decides between the plain
 * worker and its clipping twin. Codes vary in length, so the stream is passed from its beginning
 * and the twin is told how many columns and rows to skip and show.
 */
#include <algorithm>

#include "hollin/gfx/blit/dispatch.h"
#include "hollin/gfx/blit/op_parameter.h"
#include "hollin/gfx/blit/registry.h"
#include "hollin/gfx/blit/run_workers.h"
#include "hollin/gfx/blit/surface.h"

namespace {

/// The part of one axis of an image that is drawn, counted in the order in which it is stored.
struct AxisWindow {
    int skip = 0;
    int visible = 0;
    bool clipped = false;
};

AxisWindow clipAxis(int64_t position, int64_t size, ClipRange clip, bool mirrored) {
    // A mirrored image lands one pixel further on, with its first pixel at the far end.
    const int64_t first = mirrored ? position + 1 : position;
    const int64_t nearCut = std::max<int64_t>(0, clip.begin - first);
    const int64_t farCut = std::max<int64_t>(0, first + size - clip.end);
    // Skipping is counted in stored order, so a mirrored axis skips what is cut at the far end.
    // Position -2, size 10 and a clip of 0 to 6 give skip 2 and visible 6; mirrored, the pixels
    // start at -1 and skip is 3.
    return {static_cast<int>(mirrored ? farCut : nearCut),
            static_cast<int>(std::max<int64_t>(0, size - nearCut - farCut)),
            nearCut > 0 || farCut > 0};
}

/// An outline reaches one column past each side of its image. Where the image fits the clip but
/// that column does not, the clipping worker gets a window that takes in only the side that fits.
AxisWindow makeRoomForOutline(int x, int w, ClipRange clip) {
    AxisWindow window = clipAxis(x - 1, w + 2, clip, false);
    // The widened window counts from the outline's left column, which is column -1 of the image.
    // With x = 0, w = 10 and a clip from 0 to 100, skip goes from 1 to 0 and 11 columns are
    // visible: the image and its right outline.
    --window.skip;
    return window;
}

struct RunCall {
    const uint8_t* codes = nullptr;
    const Pixel16* palette = nullptr;
    enumDrawOP op = DRAWOP_COPY;
    int param = 0;
    AxisWindow columns;
    AxisWindow rows;
    int64_t firstPixel = 0;
    int lineStep = 0;

    bool clipped() const { return columns.clipped || rows.clipped; }
    AnyWorker worker() const { return installedRunWorker(op, clipped()); }
    bool mirrorsColumns() const { return op == DRAWOP_FLIP && flipsColumns(param); }
    bool mirrorsRows() const { return op == DRAWOP_FLIP && flipsRows(param); }

    void clip(const Surface& surface, int x, int y, int w, int h) {
        // Only factors above 1 arrive here, because PutCompressImg turns the others into a copy.
        const int64_t scale = op == DRAWOP_ENLARGE ? param : 1;
        columns = clipAxis(x, w * scale, surface.columns, mirrorsColumns());
        rows = clipAxis(y, h * scale, surface.rows, mirrorsRows());
        if (op == DRAWOP_OUTLINE && !clipped() && columns.visible > 0) {
            columns = makeRoomForOutline(x, w, surface.columns);
        }
    }

    void place(const Surface& surface, int x, int y, int w, int h) {
        // A mirrored axis starts at its far end, one pixel beyond the unmirrored image, in
        // agreement with clipAxis.
        firstPixel = surface.offsetOf(mirrorsColumns() ? x + w : x, mirrorsRows() ? y + h : y);
        const int pitch = surface.buffer.width;
        if (op == DRAWOP_ENLARGE) {
            lineStep = pitch;
        } else {
            // The distance from the end of one line to the start of the next, without a sign. With
            // pitch 640 and w = 100 it is 540 for a plain image. Mirroring the columns leaves the
            // pointer at the left, 740 before the next start; mirroring only the rows gives 740
            // upwards, and mirroring both gives 540 upwards.
            lineStep = mirrorsColumns() != mirrorsRows() ? pitch + w : pitch - w;
        }
    }

    template <class Pixel>
    int workerParameter() const {
        // The comparison relies on the order of the enumerators. With 16-bit pixels the parameter
        // is narrowed in every case.
        const bool wholeOn32 = op <= DRAWOP_SHADOW || (!clipped() && op != DRAWOP_OUTLINE);
        return std::is_same_v<Pixel, Pixel32> && wholeOn32 ? param : narrowParameter(op, param);
    }

    // The pack is empty or holds one parameter, and it shapes the worker's signature and the call
    // alike.
    template <class Pixel, class... Param>
    void callWorker(Pixel* dst, Param... parameter) const {
        if (clipped()) {
            worker().callAs<ClippedRunWorker<Pixel, Param...>>(
                dst, codes, palette, lineStep, columns.skip, columns.visible, rows.skip,
                rows.visible, parameter...);
        } else {
            worker().callAs<RunWorker<Pixel, Param...>>(dst, codes, palette, lineStep,
                                                        parameter...);
        }
    }

    template <class Pixel>
    void draw(Pixel* pixels) const {
        if (takesParameter(op)) {
            callWorker(pixels + firstPixel, workerParameter<Pixel>());
        } else {
            callWorker(pixels + firstPixel);
        }
    }
};

}  // namespace

void PutCompressImg(int x, int y, int w, int h, const uint8_t* codes, const Pixel16* palette,
                    enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    if (op == DRAWOP_FLIP && !isFlipMode(param)) {
        return;
    }
    RunCall call;
    call.codes = codes;
    call.palette = palette;
    call.op = op == DRAWOP_ENLARGE && param <= 1 ? DRAWOP_COPY : op;
    call.param = param;

    const Surface surface = mainSurface(target);
    call.clip(surface, x, y, w, h);
    // The worker can be looked up only now, since clipping decides which of the two is needed.
    // Returning here also keeps an outline without a worker from drawing its silhouettes.
    if (call.columns.visible < 1 || call.rows.visible < 1 || !call.worker()) {
        return;
    }
    call.place(surface, x, y, w, h);

    if (op == DRAWOP_OUTLINE) {
        const int color = narrowParameter(op, param);
        // The silhouettes above and below are drawn first, so that the image covers them. Each is
        // clipped at its own position, and the recursion ends there because its operation is RGB.
        PutCompressImg(x, y - 1, w, h, codes, palette, DRAWOP_RGB, color, target);
        PutCompressImg(x, y + 1, w, h, codes, palette, DRAWOP_RGB, color, target);
    }
    const TargetScope scope(target);
    withTypedPixels(surface.buffer, [&](auto* pixels) { call.draw(pixels); });
}

int GxGetScreenBPP() {
    return mainSurface().buffer.bitsPerPixel;
}
