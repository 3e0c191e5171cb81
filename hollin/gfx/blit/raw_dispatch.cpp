/*
 * Draws a rectangle of an uncompressed image on the main surface. DrawNative checks the origin,
 * gathers the request in a RawCall, settles the operation, clips both axes and passes pointers,
 * sizes and pitches to the installed worker for the surface's pixel type. The operation must be
 * settled before clipping, because its scale or mirroring decides which source pixels remain. An
 * outline has no worker and is composed of four RGB draws and a copy.
 */
#include <algorithm>

#include "hollin/gfx/blit/dispatch.h"
#include "hollin/gfx/blit/enlarge.h"
#include "hollin/gfx/blit/op_parameter.h"
#include "hollin/gfx/blit/raw_workers.h"
#include "hollin/gfx/blit/registry.h"
#include "hollin/gfx/blit/surface.h"

namespace {

constexpr int kOpaque = 255;

/// One axis of a draw: `size` destination pixels from `position`, fed from `source` onwards.
struct Axis {
    // The fields are 64 bits wide so that a size multiplied by a scale factor does not overflow.
    int64_t position;
    int64_t size;
    int64_t source;

    int64_t end() const { return position + size; }

    // The size may become zero or negative here; RawCall::draw turns such a call away.
    void cutSourceStart(int64_t count) {
        source += count;
        size -= count;
    }

    void clipTo(ClipRange clip) {
        // With position -3, size 10 and a clip of 0 to 8, three source pixels are skipped and 7
        // are drawn from position 0.
        if (position < clip.begin) {
            cutSourceStart(clip.begin - position);
            position = clip.begin;
        }
        size = std::min(size, clip.end - position);
    }

    /// The image lands one pixel further on, with its first pixel at the far end.
    void clipMirroredTo(ClipRange clip) {
        // The pixels cover position + 1 up to end(), and the first source pixel lies at the far
        // end, so an overhang there is cut from the start of the source. Position 5 and size 10
        // cover 6 to 15; a clip ending at 12 skips 4 source pixels and leaves 6 to 11.
        cutSourceStart(std::max<int64_t>(0, end() + 1 - clip.end));
        // What sticks out at the near end are the last source pixels, so `source` stays as it is.
        const int64_t nearCut = std::max<int64_t>(0, clip.begin - (position + 1));
        position += nearCut;
        size -= nearCut;
    }

    /// Clipped, and limited to what a source of `sourceSize` can fill.
    void fit(ClipRange clip, int sourceSize, bool mirrored) {
        // This has to precede mirrored clipping, which works out the far end from the size.
        size = std::min(size, sourceSize - source);
        if (mirrored) {
            clipMirroredTo(clip);
        } else {
            clipTo(clip);
        }
    }

    /// The same for an image enlarged by `factor`, or shrunk by a negative one. Until it has been
    /// clipped, `source` counts destination pixels.
    void fitScaled(ClipRange clip, int sourceSize, int64_t factor) {
        if (factor > 0) {
            size *= factor;
            clipTo(clip);
            // The division rounds down, so drawing begins with a whole enlarged pixel: 4
            // destination pixels cut at factor 3 give source pixel 1.
            source /= factor;
            size = std::min(size, (sourceSize - source) * factor);
        } else {
            // The step is at least 2, because replaceUnitScale has already taken out the factors
            // -1, 0 and 1.
            const int64_t step = -factor;
            size /= step;
            clipTo(clip);
            source *= step;
            // Rounding up counts a last sample that has fewer than `step` pixels after it. From
            // source 3 of 10 with step 3 there are (7 + 2) / 3 = 3 samples: 3, 6 and 9.
            size = std::min(size, (sourceSize - source + step - 1) / step);
        }
    }
};

struct RawCall {
    const _MC_GrpFrameBuffer& source;
    const Surface& surface;
    Axis x;
    Axis y;
    enumDrawOP op;
    int param;
    uint32_t key;

    /// An image scaled by one is a copy or a blend, as the screen's alpha says.
    void replaceUnitScale() {
        if (op == DRAWOP_ENLARGE && param >= -1 && param <= 1) {
            param = screenEnlargeSettings().alpha;
            op = param == kOpaque ? DRAWOP_COPY : DRAWOP_BLEND;
        }
    }

    void clip() {
        if (op == DRAWOP_ENLARGE) {
            x.fitScaled(surface.columns, source.width, param);
            y.fitScaled(surface.rows, source.height, param);
        } else {
            x.fit(surface.columns, source.width, op == DRAWOP_FLIP && flipsColumns(param));
            y.fit(surface.rows, source.height, op == DRAWOP_FLIP && flipsRows(param));
        }
    }

    template <class Pixel>
    int workerParameter() const {
        // The range test relies on the order of the enumerators. These operations get their
        // parameter unchanged in both pixel formats; of the others, BLEND and FX are narrowed even
        // for 32-bit pixels.
        const bool whole = op == DRAWOP_SHADOW || (op >= DRAWOP_ENLARGE && op <= DRAWOP_LIGHTING);
        const bool wholeOn32 = op != DRAWOP_BLEND && op != DRAWOP_FX;
        return whole || (std::is_same_v<Pixel, Pixel32> && wholeOn32) ? param
                                                                      : narrowParameter(op, param);
    }

    template <class Pixel>
    void callWorker(Pixel* pixels) const {
        const int pitch = surface.buffer.width;
        // The image's row length is known in bytes, but workers count pitches in pixels.
        const int sourcePitch = rowBytesOf(source) / static_cast<int>(sizeof(Pixel));
        Pixel* dst = pixels + surface.offsetOf(x.position, y.position);
        const Pixel* src =
            reinterpret_cast<const Pixel*>(source.pixels) + y.source * sourcePitch + x.source;
        const auto w = static_cast<int>(x.size);
        const auto h = static_cast<int>(y.size);
        const AnyWorker worker = installedRawWorker(op);
        // The signature is picked by operation and pixel type, so the worker installed must have
        // been stored with that same signature.
        if (takesParameter(op)) {
            worker.callAs<RawParamWorker<Pixel>>(dst, src, w, h, pitch, sourcePitch,
                                                 workerParameter<Pixel>(), key);
        } else {
            worker.callAs<RawWorker<Pixel>>(dst, src, w, h, pitch, sourcePitch, key);
        }
    }

    void draw() const {
        if (x.size >= 1 && y.size >= 1) {
            withTypedPixels(surface.buffer, [this](auto* pixels) { callWorker(pixels); });
        }
    }
};

/// Four silhouettes of the clipped image, each one pixel off, and the image on top.
void drawOutlined(RawCall call) {
    constexpr struct {
        int dx;
        int dy;
    } kOffsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

    for (const auto [dx, dy] : kOffsets) {
        // Each silhouette starts from a fresh copy, so the offsets do not add up.
        RawCall silhouette = call;
        silhouette.op = DRAWOP_RGB;
        silhouette.param = narrowParameter(DRAWOP_OUTLINE, call.param);
        silhouette.x.position += dx;
        silhouette.y.position += dy;
        // The image was clipped before, but moving it by a pixel can push it over an edge again.
        silhouette.clip();
        silhouette.draw();
    }
    call.op = DRAWOP_COPY;
    call.draw();
}

}  // namespace

void DrawNative(const _MC_GrpFrameBuffer* source, int x, int y, int w, int h, int sx, int sy,
                enumDrawOP op, int param, bool transparent) {
    // The origin must lie inside the image, or the source pointer would start outside it.
    if (source == nullptr || source->pixels == nullptr || sx < 0 || sy < 0 || sx >= source->width ||
        sy >= source->height) {
        return;
    }
    const Surface surface = mainSurface();
    RawCall call{*source,
                 surface,
                 {x, sizeWithin(w, source->width), sx},
                 {y, sizeWithin(h, source->height), sy},
                 op,
                 param,
                 transparent ? kColorKey : kNoColorKey};
    call.replaceUnitScale();
    call.clip();
    if (op == DRAWOP_OUTLINE) {
        drawOutlined(call);
    } else {
        call.draw();
    }
}
