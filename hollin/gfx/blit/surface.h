// The geometry of what is being drawn into.
#pragma once

#include <cstdint>

#include "hollin/platform/mc/frame_buffer.h"

inline int rowBytesOf(const _MC_GrpFrameBuffer& buffer) {
    return buffer.width << (buffer.bitsPerPixel >> 4);
}

/// The stretch of one axis that may be drawn on; `end` lies just outside it.
struct ClipRange {
    int begin = 0;
    int end = 0;
};

/// The main screen as the drawing code needs it. Its y counts from below the reserved rows.
struct Surface {
    _MC_GrpFrameBuffer buffer;  ///< Has no pixels while there is no screen.
    int topRows = 0;
    ClipRange columns;  ///< The screen's clip, as far as it lies inside the buffer.
    ClipRange rows;

    /// How many pixels (x, y) lies behind the buffer's first.
    int64_t offsetOf(int64_t x, int64_t y) const { return (y + topRows) * buffer.width + x; }
};

/// With a `target`, that buffer's pixels in the main screen's geometry.
Surface mainSurface(const _MC_GrpFrameBuffer* target = nullptr);

/// How many more pixels a buffer has on each side of one pixel.
struct Margins {
    int left;
    int right;
    int above;
    int below;
};

/// For the workers that read around what they write, and are told nothing of the buffer's size.
/// A pixel of neither the main screen nor the current target has margins without end: such memory
/// is the business of whoever called the worker.
Margins marginsAround(const void* pixel);

/// Makes a buffer known to `marginsAround` while it is drawn into in the main screen's place.
class TargetScope {
public:
    explicit TargetScope(const _MC_GrpFrameBuffer* target);
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;
    ~TargetScope();

private:
    const _MC_GrpFrameBuffer* m_outer;
};
