#pragma once

#include "hollin/platform/runtime/screen_buffer.h"

/// A drawing record like the main screen's, over a frame buffer of its own.
struct CGcxOffscreenBuffer : CGcxScreenBuffer {
    CGcxOffscreenBuffer() = default;
    CGcxOffscreenBuffer(const CGcxOffscreenBuffer&) = delete;
    CGcxOffscreenBuffer& operator=(const CGcxOffscreenBuffer&) = delete;
    ~CGcxOffscreenBuffer() { Delete(); }

    /// Sets the clip to the whole buffer; the context is left for the owner to initialise.
    bool Create(int32_t w, int32_t h);
    void Delete();
};
