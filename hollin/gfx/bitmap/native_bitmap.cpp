/*
 * Owns an image handle that the platform decodes from file data, and draws from it.
 * `ConvertBitmap` must succeed before `Blt` can draw; it also records the size and the screen's
 * depth. `Blt` limits the requested size and passes on to `DrawNative`, which does the drawing.
 */
#include "hollin/gfx/bitmap/native_bitmap.h"

#include "hollin/platform/mc/absent_graphics.h"
#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/runtime/screen_buffer.h"

CGcxBitmap::~CGcxBitmap() {
    ReleaseBitmap();
}

void CGcxBitmap::ReleaseBitmap() {
    if (m_handle != nullptr) {
        MC_grpDestroyImage(m_handle);
        m_handle = nullptr;
        // The size and the depth flags stay, so `GetSize` still answers after a release.
        m_flags &= ~FLAG_REALLOCATED;
    }
}

bool CGcxBitmap::ConvertBitmap(uint8_t* data) {
    if (data == nullptr) {
        return false;
    }
    // The old image goes before the new one is decoded, so a failed conversion does not bring it
    // back.
    ReleaseBitmap();
    const int result = MC_grpCreateImage(&m_handle, data);
    const _MC_GrpFrameBuffer* pixels =
        result >= 0 && m_handle != nullptr ? MC_grpGetImageFrameBuffer(m_handle) : nullptr;
    if (pixels == nullptr) {
        // 실패: "failure".
        MC_knlPrintk("ConvertBitmap()->MC_grpCreateImage() \xBD\xC7\xC6\xD0[ErrorCode:%d]!!!\r\n",
                     result);
        return false;
    }
    m_width = static_cast<int16_t>(pixels->width);
    m_height = static_cast<int16_t>(pixels->height);
    // Both depth flags are cleared first so that exactly one is set afterwards. It follows the
    // screen, not the file, and `FLAG_RUN_LENGTH_OPTION` is kept.
    m_flags &= ~(FLAG_REALLOCATED | FLAG_DEPTH_16 | FLAG_DEPTH_32);
    m_flags |= GxGetScreenBPP() == 32 ? FLAG_DEPTH_32 : FLAG_DEPTH_16;
    return true;
}

bool CGcxBitmap::GetSize(int& w, int& h) const {
    if (m_width == kNoSize || m_height == kNoSize) {
        return false;
    }
    w = m_width;
    h = m_height;
    return true;
}

bool CGcxBitmap::IsRealloc() const {
    return m_handle != nullptr && (m_flags & FLAG_REALLOCATED) != 0;
}

bool CGcxBitmap::Blt(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                     _MC_GrpFrameBuffer* target) {
    if (m_handle == nullptr || (target == nullptr && GcxGetMainFrameBuffer() == nullptr)) {
        return false;
    }
    // For an image 40 wide, a `w` of 100 or `kWholeSize` becomes 40, and 10 stays 10. `sx` and
    // `sy` are not taken into account here.
    PutNativeImage(target, x, y, sizeWithin(w, m_width), sizeWithin(h, m_height), sx, sy, true, op,
                   param);
    return true;
}

bool CGcxBitmap::BltFast(int, int, int, int, int, int, enumDrawOP, int, _MC_GrpFrameBuffer*) {
    return false;
}

// Does not test `m_handle` itself; `Blt` does so before calling.
void CGcxBitmap::PutNativeImage(_MC_GrpFrameBuffer*, int x, int y, int w, int h, int sx, int sy,
                                bool, enumDrawOP op, int param) {
    DrawNative(MC_grpGetImageFrameBuffer(m_handle), x, y, w, h, sx, sy, op, param, true);
}
