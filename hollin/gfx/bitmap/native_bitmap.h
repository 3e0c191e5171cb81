#pragma once

#include <cstdint>

#include "hollin/gfx/blit/dispatch.h"

struct _MC_GrpImage;

/// An image that the handset has decoded. Android's handset layer decodes none, so there the
/// class only carries the size and flags of the run-length images derived from it.
class CGcxBitmap {
public:
    static constexpr int16_t kNoSize = -1;

    CGcxBitmap() = default;
    CGcxBitmap(const CGcxBitmap&) = delete;
    CGcxBitmap& operator=(const CGcxBitmap&) = delete;
    virtual ~CGcxBitmap();

    void ReleaseBitmap();
    /// Has the handset decode the image file in `data`; logs a failure.
    bool ConvertBitmap(uint8_t* data);

    /// False while the bitmap has no size.
    bool GetSize(int& w, int& h) const;
    bool IsRealloc() const;

    /// Draws part of the image, always onto the main screen and with magenta left out.
    bool Blt(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
             _MC_GrpFrameBuffer* target);
    /// The handset has no faster way: this draws nothing and gives false.
    bool BltFast(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                 _MC_GrpFrameBuffer* target);
    void PutNativeImage(_MC_GrpFrameBuffer* target, int x, int y, int w, int h, int sx, int sy,
                        bool transparent, enumDrawOP op, int param);

protected:
    enum Flag : uint8_t {
        FLAG_REALLOCATED = 0x01,
        FLAG_RUN_LENGTH_OPTION = 0x02,  ///< Kept for the creator of a run-length image.
        FLAG_DEPTH_16 = 0x04,
        FLAG_DEPTH_32 = 0x08,
    };

    _MC_GrpImage* m_handle = nullptr;
    int16_t m_width = kNoSize;
    int16_t m_height = kNoSize;
    uint8_t m_flags = 0;
};
