/*
 * Draws a rectangle of a source bitmap by passing the call on with the rectangle's origin added to
 * the source position.
 */
#include "hollin/gfx/image/region/region_bitmap.h"

namespace {

// The whole size must be resolved here, because the source would take it to mean its own size and
// not the region's.
int sizeOr(int asked, int whole) {
    return asked == kWholeSize ? whole : asked;
}

}  // namespace

bool CGxPZxRegionBitmap::Blt(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                             _MC_GrpFrameBuffer* target) {
    // For a region at 32, 16 of 8 by 8 pixels, a whole draw with `sx` 2 starts at source column 34
    // and asks for 8 columns. A size given by the caller is passed on unchanged.
    return m_source && m_source->Blt(x, y, sizeOr(w, m_region.w), sizeOr(h, m_region.h),
                                     m_region.x + sx, m_region.y + sy, op, param, target);
}

bool CGxPZxRegionBitmap::BltFast(int x, int y, int w, int h, int sx, int sy, enumDrawOP op,
                                 int param, _MC_GrpFrameBuffer* target) {
    return m_source && m_source->BltFast(x, y, sizeOr(w, m_region.w), sizeOr(h, m_region.h),
                                         m_region.x + sx, m_region.y + sy, op, param, target);
}

bool CGxPZxRegionBitmap::GetSize(int& w, int& h) const {
    w = m_region.w;
    h = m_region.h;
    return true;
}
