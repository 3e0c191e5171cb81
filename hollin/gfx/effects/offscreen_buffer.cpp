/*
 * Manages the platform's offscreen frame buffer behind a drawing record: `Create` drops any
 * earlier buffer first, and `Delete` clears the pointer so that repeating it does nothing.
 */
#include "hollin/gfx/effects/offscreen_buffer.h"

#include "hollin/platform/mc/graphics.h"

bool CGcxOffscreenBuffer::Create(int32_t w, int32_t h) {
    Delete();
    frameBuffer = MC_grpCreateOffScreenFrameBuffer(w, h);
    if (frameBuffer == nullptr) {
        return false;
    }
    clip = makeRect(0, 0, frameBuffer->width, frameBuffer->height - topRows);
    return true;
}

void CGcxOffscreenBuffer::Delete() {
    if (frameBuffer != nullptr) {
        MC_grpDestroyOffScreenFrameBuffer(frameBuffer);
        frameBuffer = nullptr;
    }
}
