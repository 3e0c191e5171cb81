#pragma once

#include "hollin/platform/mc/graphics.h"
#include "hollin/platform/runtime/geometry.h"

/// A frame buffer together with the state of drawing into it.
struct CGcxScreenBuffer {
    _MC_GrpFrameBuffer* frameBuffer = nullptr;  ///< Not owned; null until drawing is set up.
    _MC_GrpContext context;
    int topRows = 0;  ///< Reserved at the top of the buffer, and added to every y.
    TGXRECT clip;
};

/// The application frame's screen record, and its buffer. Null without a frame.
CGcxScreenBuffer* GcxGetMainScreenBuffer();
_MC_GrpFrameBuffer* GcxGetMainFrameBuffer();
