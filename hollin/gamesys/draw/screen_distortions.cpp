// The screen effect manager's filters, zooms and haze.
#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/draw/screen_effect_manager.h"
#include "hollin/gamesys/maths/integer_maths.h"
#include "hollin/gfx/effects/screen_effects.h"

namespace {

/// Scales, steps and sines are 16.16 fixed-point numbers.
constexpr int kFractionBits = 16;
constexpr int kOne = 1 << kFractionBits;
constexpr int kFullSizePercent = 100;
constexpr int kLargestPercent = kFullSizePercent * kOne;
constexpr int kTwirlDegreesPerPixel = 3;

/// Where the pixel at (dx, dy) from a filter's centre takes its colour from. Both filters are a
/// sphere of `radius` that stands out of the screen, cut off half its radius from its centre.
TGXPOINT filterOrigin(CGsScreenEffMgr::eFilterType type, int radius, int dx, int dy) {
    const int cut = radius >> 1;
    const int rim = GsSqrt(radius * radius - cut * cut);
    const int squaredDistance = dx * dx + dy * dy;
    const int depth = squaredDistance <= rim * rim ? GsSqrt(radius * radius - squaredDistance) : 0;
    if (depth == 0) {
        return makePoint(dx, dy);
    }
    if (type == CGsScreenEffMgr::FILTER_LENS) {
        return makePoint(dx * cut / depth, dy * cut / depth);
    }
    const int cosine = GsCos65535(kTwirlDegreesPerPixel * depth);
    const int sine = GsSin65535(kTwirlDegreesPerPixel * depth);
    return makePoint((dx * cosine - dy * sine) >> kFractionBits,
                     (dx * sine + dy * cosine) >> kFractionBits);
}

/// For each of the `size` pixels along one axis, the one that it shows when zoomed about `center`.
void mapZoom(std::vector<int32_t>& map, int size, int center, int64_t zoom) {
    const int64_t step = int64_t{size} * kOne / ((zoom * size) >> kFractionBits);
    const int64_t start = (((zoom - kOne) * std::clamp(center, 0, size)) >> kFractionBits) * step;
    for (int i = 0; i < size; ++i) {
        map[i] =
            static_cast<int32_t>(std::min<int64_t>((start + i * step) >> kFractionBits, size - 1));
    }
}

/// Spreads `size` pixels over their scaled length, as far as that fits in `size`, and gives half
/// of what fits.
int mapScale(std::vector<int32_t>& map, int size, int percent) {
    const int scaled = size * kOne / (kLargestPercent / percent);
    const int step = scaled > 1 ? (size - 1) * kOne / (scaled - 1) : 0;
    const int shown = std::min(scaled, size);
    for (int i = 0; i < shown; ++i) {
        map[i] = (i * step) >> kFractionBits;
    }
    return shown >> 1;
}

}  // namespace

bool CGsScreenEffMgr::CreateFilterBuffer(int size, eFilterType type) {
    DestroyFilterBuffer();
    if (size < 1 || size > kMaxFilterSize) {
        return false;
    }
    m_filterSize = size;
    m_filterSource.resize(size * size);
    m_filterMap.resize(size * size);

    const int radius = size >> 1;
    const auto inBox = [=](int offset) { return std::clamp(offset + radius, 0, size - 1); };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const TGXPOINT origin = filterOrigin(type, radius, x - radius, y - radius);
            m_filterMap[y * size + x] =
                static_cast<uint16_t>(inBox(origin.y) * size + inBox(origin.x));
        }
    }
    return true;
}

void CGsScreenEffMgr::DestroyFilterBuffer() {
    m_filterSize = 0;
    m_filterSource = std::vector<Pixel16>();
    m_filterMap = std::vector<uint16_t>();
}

void CGsScreenEffMgr::CopyScreenArea(int toX, int toY, int fromX, int fromY, int w, int h) {
    const int firstColumn = std::max({0, -toX, -fromX});
    const int columns = std::min({w, m_filterSize - toX, width() - fromX}) - firstColumn;
    const int endRow = std::min({h, m_filterSize - toY, height() - fromY});
    for (int row = std::max({0, -toY, -fromY}); row < endRow && columns > 0; ++row) {
        std::copy_n(&m_rows[fromY + row][fromX + firstColumn], columns,
                    &m_filterSource[(toY + row) * m_filterSize + toX + firstColumn]);
    }
}

void CGsScreenEffMgr::DrawApplyFilter(int centerX, int centerY) {
    const int left = centerX - (m_filterSize >> 1);
    const int top = centerY - (m_filterSize >> 1);
    int x = left;
    int y = top;
    int w = m_filterSize;
    int h = m_filterSize;
    CGsGraphics::instance().ClipToScreen(x, y, w, h);

    CopyScreenArea(x - left, y - top, x, y, w, h);
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            m_rows[row][column] =
                m_filterSource[m_filterMap[(row - top) * m_filterSize + column - left]];
        }
    }
}

void CGsScreenEffMgr::DrawZoom(int centerX, int centerY, int percent) {
    if (!m_backup || percent <= kFullSizePercent) {
        return;
    }
    const int w = width();
    const int h = height();
    const int64_t zoom = int64_t{percent} * kOne / kFullSizePercent;
    mapZoom(m_columnMap, w, centerX, zoom);
    mapZoom(m_rowMap, h, centerY, zoom);

    Pixel16* work = m_backup->pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            *work++ = m_rows[m_rowMap[y]][m_columnMap[x]];
        }
    }
    std::copy_n(m_backup->pixels, w * h, CGsGraphics::instance().GetFrameBufferPtr(0, 0));
}

void CGsScreenEffMgr::DrawRotationZoom(int angle, int percent) {
    if (!m_backup || percent < 1 || percent > kLargestPercent ||
        (percent == kFullSizePercent && angle == 0)) {
        return;
    }
    const int w = width();
    const int h = height();
    const int halfWidth = mapScale(m_columnMap, w, percent);
    const int halfHeight = mapScale(m_rowMap, h, percent);
    const int side = std::max(w, h);
    const int middle = side >> 1;
    for (int i = 0; i < side; ++i) {
        m_cosines[i] = (i - middle) * GsCos65535(angle);
        m_sines[i] = (i - middle) * GsSin65535(angle);
    }

    CGsGraphics::instance().ClearScreen(kPixelBlack);
    for (int y = 0; y < h; ++y) {
        const int j = middle - (h >> 1) + y;
        for (int x = 0; x < w; ++x) {
            const int i = middle - (w >> 1) + x;
            const int u = ((m_cosines[i] - m_sines[j]) >> kFractionBits) + halfWidth;
            const int v = ((m_sines[i] + m_cosines[j]) >> kFractionBits) + halfHeight;
            if (u >= 0 && u < 2 * halfWidth && v >= 0 && v < 2 * halfHeight) {
                m_rows[y][x] = m_backup->pixels[m_rowMap[v] * w + m_columnMap[u]];
            }
        }
    }
}

void CGsScreenEffMgr::ScreenHaze(bool horizontal, int8_t* table, int count) {
    if (table == nullptr) {
        table = m_haze.data();
        count = static_cast<int>(m_haze.size());
    }
    if (count < 1) {
        return;
    }
    std::rotate(table, table + 1, table + count);
    if (g_funcWaveScreen != nullptr) {
        g_funcWaveScreen(0, CGsGraphics::instance().GetTopRows(), width(), height(), table, count,
                         !horizontal);
    }
}
