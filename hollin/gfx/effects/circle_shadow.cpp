#include "hollin/gfx/effects/circle_shadow.h"

#include <cstdlib>

#include "hollin/gfx/blit/dispatch.h"
#include "hollin/platform/mc/graphics.h"

namespace {

constexpr Pixel16 kBlack = 0;

/// From the middle of `size` pixels to that of pixel `index`, in half pixels. The middle pixels
/// count as 0, so that even a very flat ellipse touches all four edges.
int64_t distanceFromMiddle(int index, int size) {
    const int distance = std::abs(2 * index + 1 - size);
    return distance > 1 ? distance : 0;
}

bool isInsideEllipse(int x, int y, int w, int h) {
    const int64_t across = distanceFromMiddle(x, w) * h;
    const int64_t down = distanceFromMiddle(y, h) * w;
    const int64_t radius = int64_t{w} * h;
    return across * across + down * down <= radius * radius;
}

}  // namespace

bool CCircleShadow::Create(int w, int h) {
    if (w < 1 || h < 1) {
        return false;
    }
    m_buffer = std::make_unique<CGcxOffscreenBuffer>();
    if (!m_buffer->Create(w, h)) {
        return false;
    }
    MC_grpInitContext(&m_buffer->context);
    // The handset's own filled arc is only an outline.
    Pixel16* pixel = m_buffer->frameBuffer->pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            *pixel++ = isInsideEllipse(x, y, w, h) ? kBlack : kColorKey;
        }
    }
    m_width = w;
    m_height = h;
    return true;
}

void CCircleShadow::Draw(int x, int y, int level) const {
    if (m_buffer) {
        DrawNative(m_buffer->frameBuffer, x - m_width / 2, y - m_height / 2, m_width, m_height, 0,
                   0, DRAWOP_SHADOW, level, true);
    }
}
