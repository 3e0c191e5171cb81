#pragma once

#include "hollin/gfx/bitmap/native_bitmap.h"
#include "hollin/gfx/draw_op.h"
#include "hollin/gfx/source/reference.h"
#include "hollin/platform/mc/frame_buffer.h"

/// What `GetPixel` answers when it has no colour to give.
enum GxPixelResult : int32_t {
    GXPIXEL_NO_DATA = -1,
    GXPIXEL_TRANSPARENT = -2,
    GXPIXEL_OUTSIDE = -3,
    GXPIXEL_UNSUPPORTED = -4,
};

/// A decoded image that can be drawn. A `target` of null is the main screen.
class CGxPZxBitmap : public CGcxBitmap, public CGxReference {
public:
    virtual void DeleteThis() { delete this; }

    /// A `w` or `h` of -1 is the image's own.
    virtual bool Blt(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                     _MC_GrpFrameBuffer* target);
    virtual bool BltFast(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                         _MC_GrpFrameBuffer* target);
    virtual bool Draw(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
                      _MC_GrpFrameBuffer* target = nullptr);
    virtual bool DrawFast(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
                          _MC_GrpFrameBuffer* target = nullptr);

    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual bool GetSize(int& w, int& h) const;
    /// An RGB565 colour or a `GxPixelResult`.
    virtual int GetPixel(int x, int y) const;
};

/// Sees every newly made bitmap. It may answer another, with a hold, to be used in its place.
using GxHookImageCB = CGxPZxBitmap* (*)(CGxPZxBitmap* bitmap, void* user);

inline GxHookImageCB g_HookImageCB = nullptr;
inline void* g_pUser = nullptr;
/// The hook runs only while this is set.
inline bool g_bEnableCallback = true;

/// Takes over the caller's hold on `bitmap` and gives one on the result.
CGxPZxBitmap* GXPZX_CallHookImageCB(CGxPZxBitmap* bitmap);
