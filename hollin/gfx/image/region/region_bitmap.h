#pragma once

#include "hollin/gfx/image/pzx_bitmap.h"
#include "hollin/platform/runtime/geometry.h"

/// A rectangle of another bitmap. Without that source it has a size but draws nothing.
class CGxPZxRegionBitmap : public CGxPZxBitmap {
public:
    explicit CGxPZxRegionBitmap(TGXRECT region = {}) : m_region(region) {}

    void ForceDelete() override { m_source.Reset(); }
    /// Becomes a further holder of `source`.
    void SetSourceBitmap(CGxPZxBitmap* source) { m_source = Ref<CGxPZxBitmap>::Retain(source); }

    bool Blt(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
             _MC_GrpFrameBuffer* target) override;
    bool BltFast(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                 _MC_GrpFrameBuffer* target) override;

    int GetWidth() const override { return m_region.w; }
    int GetHeight() const override { return m_region.h; }
    bool GetSize(int& w, int& h) const override;

private:
    Ref<CGxPZxBitmap> m_source;
    TGXRECT m_region;
};
