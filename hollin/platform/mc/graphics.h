// The handset's frame buffers, graphics context and drawing primitives.
#pragma once

#include <array>
#include <cstdint>

#include "hollin/platform/mc/frame_buffer.h"

struct _MC_GrpDisplayInfo {
    int32_t bitsPerPixel = 0;
    int32_t depth = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bytesPerLine = 0;
    int32_t colorType = 0;
    int32_t redMask = 0;
    int32_t blueMask = 0;
    int32_t greenMask = 0;
};

/// A colour above 0xFFFF, as a signed number, is 0xRRGGBB; any other is a pixel in its low bits.
struct _MC_GrpContext {
    std::array<int32_t, 4> clip{};  ///< x, y, w, h. Kept for callers: no primitive applies it.
    int32_t foreground = 0;
    int32_t background = 0;
    int32_t alpha = 0;  ///< 0 invisible, 255 opaque. The primitives always draw opaque.
    int32_t parameter = 0;
    int32_t font = 0;
    int32_t style = 0;
    std::array<int32_t, 2> offset{};
};

enum MC_GrpContextSlot : int {
    MC_GRP_CONTEXT_CLIP = 0,  ///< Set from, and read as, the address of four `int32_t`.
    MC_GRP_CONTEXT_FOREGROUND = 1,
    MC_GRP_CONTEXT_BACKGROUND = 2,
    MC_GRP_CONTEXT_ALPHA = 4,
    MC_GRP_CONTEXT_PARAMETER = 5,
    MC_GRP_CONTEXT_FONT = 7,
    MC_GRP_CONTEXT_STYLE = 8,
    MC_GRP_CONTEXT_MODE = 9,     ///< Not kept on this platform.
    MC_GRP_CONTEXT_OFFSET = 10,  ///< Set from the address of an `int32_t`, read as its value.
};

/// The one screen buffer, which lives as long as the process. Null until the platform has a size.
_MC_GrpFrameBuffer* MC_grpGetScreenFrameBuffer();
/// A white buffer, or null when memory is short.
_MC_GrpFrameBuffer* MC_grpCreateOffScreenFrameBuffer(int width, int height);
void MC_grpDestroyOffScreenFrameBuffer(_MC_GrpFrameBuffer* buffer);
/// Makes the whole buffer, whatever the rectangle, the picture that each frame call presents.
void MC_grpFlushLcd(int display, const _MC_GrpFrameBuffer* buffer, int x, int y, int w, int h);
int MC_grpGetDisplayInfo(int display, _MC_GrpDisplayInfo* info);

void MC_grpInitContext(_MC_GrpContext* context);
void MC_grpSetContext(_MC_GrpContext* context, int slot, intptr_t value);
/// Leaves `out` alone for a slot that is not kept.
void MC_grpGetContext(const _MC_GrpContext* context, int slot, intptr_t* out);

constexpr Pixel16 MC_grpGetPixelFromRGB(int red, int green, int blue) {
    return static_cast<Pixel16>((red & 0xF8) << 8 | (green & 0xFC) << 3 | (blue & 0xF8) >> 3);
}

// The primitives draw in the foreground colour and clip to the buffer.
void MC_grpPutPixel(_MC_GrpFrameBuffer* buffer, int x, int y, const _MC_GrpContext* context);
void MC_grpDrawLine(_MC_GrpFrameBuffer* buffer, int x1, int y1, int x2, int y2,
                    const _MC_GrpContext* context);
void MC_grpFillRect(_MC_GrpFrameBuffer* buffer, int x, int y, int w, int h,
                    const _MC_GrpContext* context);
/// Outlines the visible part of the rectangle, so a side that is off the buffer moves to its edge.
void MC_grpDrawRect(_MC_GrpFrameBuffer* buffer, int x, int y, int w, int h,
                    const _MC_GrpContext* context);
/// Angles are degrees, counter-clockwise from the right. The ellipse fits the box's visible part.
void MC_grpDrawArc(_MC_GrpFrameBuffer* buffer, int x, int y, int w, int h, int start, int arc,
                   const _MC_GrpContext* context);
/// Draws only the outline, since this platform fills no polygons.
void MC_grpFillArc(_MC_GrpFrameBuffer* buffer, int x, int y, int w, int h, int start, int arc,
                   const _MC_GrpContext* context);
