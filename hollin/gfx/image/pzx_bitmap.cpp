/*
 * Gives decoded images their default drawing and lets a hook swap newly made ones. `Draw` and
 * `DrawFast` go through the virtual `Blt` and `BltFast` with the whole size, so a subclass that
 * overrides those two changes all four. `GetPixel` has no answer at this level.
 */
#include "hollin/gfx/image/pzx_bitmap.h"

bool CGxPZxBitmap::Blt(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                       _MC_GrpFrameBuffer* target) {
    return CGcxBitmap::Blt(x, y, w, h, sx, sy, op, param, target);
}

bool CGxPZxBitmap::BltFast(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                           _MC_GrpFrameBuffer* target) {
    return CGcxBitmap::BltFast(x, y, w, h, sx, sy, op, param, target);
}

bool CGxPZxBitmap::Draw(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    return Blt(x, y, kWholeSize, kWholeSize, 0, 0, op, param, target);
}

bool CGxPZxBitmap::DrawFast(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    return BltFast(x, y, kWholeSize, kWholeSize, 0, 0, op, param, target);
}

int CGxPZxBitmap::GetWidth() const {
    return m_width;
}

int CGxPZxBitmap::GetHeight() const {
    return m_height;
}

bool CGxPZxBitmap::GetSize(int& w, int& h) const {
    return CGcxBitmap::GetSize(w, h);
}

int CGxPZxBitmap::GetPixel(int /*x*/, int /*y*/) const {
    return GXPIXEL_UNSUPPORTED;
}

CGxPZxBitmap* GXPZX_CallHookImageCB(CGxPZxBitmap* bitmap) {
    if (bitmap == nullptr || !g_bEnableCallback || g_HookImageCB == nullptr) {
        return bitmap;
    }
    CGxPZxBitmap* replacement = g_HookImageCB(bitmap, g_pUser);
    // The caller's hold passes straight through when the hook keeps the bitmap; releasing it here
    // would leave the result without that hold.
    if (replacement == nullptr || replacement == bitmap) {
        return bitmap;
    }
    // The replacement comes with its own hold, so the one on the original ends here. The caller
    // must go on with the result only, as the original may now be gone.
    bitmap->ReleaseRef();
    return replacement;
}
