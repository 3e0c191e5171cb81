/*
 * Works out where the main screen may be drawn on, and how far a pixel lies from its buffer's
 * edges. `mainSurface` uses the target it is passed, while `marginsAround` uses the shared one set
 * by TargetScope. Scopes must end in reverse order, as each restores its predecessor.
 */
#include "hollin/gfx/blit/surface.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "hollin/platform/runtime/screen_buffer.h"

namespace {

const _MC_GrpFrameBuffer* s_target = nullptr;

}  // namespace

Surface mainSurface(const _MC_GrpFrameBuffer* target) {
    const CGcxScreenBuffer* screen = GcxGetMainScreenBuffer();
    if (screen == nullptr || screen->frameBuffer == nullptr) {
        return {};
    }
    Surface surface;
    surface.buffer = *screen->frameBuffer;
    if (target != nullptr) {
        surface.buffer.pixels = target->pixels;
    }
    const TGXRECT clip = screen->clip;
    surface.topRows = screen->topRows;
    surface.columns = {std::max<int>(clip.x, 0), std::min(clip.x + clip.w, surface.buffer.width)};
    // Rows count from below the reserved ones: with 320 rows, 20 of them reserved, the range is at
    // most -20 to 300.
    surface.rows = {std::max<int>(clip.y, -surface.topRows),
                    std::min(clip.y + clip.h, surface.buffer.height - surface.topRows)};
    return surface;
}

Margins marginsAround(const void* pixel) {
    const _MC_GrpFrameBuffer buffer = mainSurface(s_target).buffer;
    const auto rowBytes = static_cast<uintptr_t>(rowBytesOf(buffer));
    const uintptr_t offset =
        reinterpret_cast<uintptr_t>(pixel) - reinterpret_cast<uintptr_t>(buffer.pixels);
    // An address before the buffer wraps to a huge unsigned offset, so this one test covers both
    // sides.
    if (offset >= rowBytes * buffer.height) {
        return {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    }
    // With 240 pixels in 480 bytes, offset 970 is row 2, column 5.
    const auto column = static_cast<int>(offset % rowBytes / (rowBytes / buffer.width));
    const auto row = static_cast<int>(offset / rowBytes);
    return {column, buffer.width - 1 - column, row, buffer.height - 1 - row};
}

TargetScope::TargetScope(const _MC_GrpFrameBuffer* target)
    : m_outer(std::exchange(s_target, target)) {}

TargetScope::~TargetScope() {
    s_target = m_outer;
}
