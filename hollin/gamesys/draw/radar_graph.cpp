/*
 * Turns values with directions into a polygon around a centre, which appears at once or moves
 * towards its goal frame by frame. `InsertGraphPoint` works out the final ends; without animation
 * it hands them to `InsertVertex`, otherwise `DrawGraph` has `ExecuteAnimation` build the polygon
 * until the shown values match. Centre, scale and the animating flag are read during insertion, so
 * they must be set first.
 */
#include "hollin/gamesys/draw/radar_graph.h"

#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/maths/integer_maths.h"

namespace {

constexpr int kFullValue = 999;
constexpr int kDefaultScale = 32;
// The way from 0 to 999 takes 21 frames: 20 steps make 960, and the last adds 39.
constexpr int kValuePerFrame = 48;
/// While it moves, any value but 0 stands at least this far from the centre.
constexpr int kSmallestShownRadius = 3;

constexpr int kBackRadius = 29;
constexpr Pixel16 kBackColor = MC_grpGetPixelFromRGB(107, 146, 244);

void drawRing(const Tag_BBPoint* points, int count, uint32_t color) {
    for (int i = 0; i < count; ++i) {
        // The remainder leads the last point back to the first and closes the ring.
        const Tag_BBPoint next = points[(i + 1) % count];
        CGsGraphics::instance().DrawLine(points[i].x, points[i].y, next.x, next.y, color);
    }
}

}  // namespace

void CBBGGraph::Init() {
    m_settings = {};
    m_points = {};
    m_ends = {};
    m_shownValues = {};
    m_count = 0;
    m_previousCount = 0;
    m_finished = false;
    m_cleaned = false;
}

void CBBGGraph::Clean() {
    m_cleaned = true;
    // With no previous points, the next animated insertion starts every value from 0.
    m_previousCount = 0;
    ClearVertex();
}

void CBBGGraph::SetWeb(bool on, uint32_t color) {
    m_settings.web = on;
    m_settings.webColor = color;
}

int CBBGGraph::radiusOf(int value) const {
    const int scale = m_settings.scale != 0 ? m_settings.scale : kDefaultScale;
    // A value of 500 at scale 32 gives 16000 / 999 = 16. The result has to fit into 0 to 255, or
    // the cast wraps it.
    return static_cast<uint8_t>(value * scale / kFullValue);
}

Tag_BBPoint CBBGGraph::pointAt(int direction, int radius) const {
    return {m_settings.center.x + ((GsCos65535(direction) * radius) >> 16),
            m_settings.center.y + ((GsSin65535(direction) * radius) >> 16)};
}

bool CBBGGraph::InsertGraphPoint(const tagGraphPoint* points, int8_t count, uint8_t copyOnly) {
    // Too few points are refused before anything changes, so the earlier graph stays.
    if (count < kMinVertices) {
        return false;
    }
    m_count = std::min<int8_t>(count, kMaxVertices);
    std::copy_n(points, m_count, m_points.begin());
    m_ends = {};
    m_finished = false;
    m_cleaned = false;

    for (int i = 0; i < m_count && !copyOnly; ++i) {
        m_ends[i] = pointAt(points[i].direction, radiusOf(points[i].value));
        if (!m_settings.animating) {
            // Points that were already there move on from their shown value. Going from 4 points
            // to 6, only the two new ones start at 0.
            m_shownValues[i] = points[i].value;
        } else if (i >= m_previousCount) {
            m_shownValues[i] = 0;
        }
    }
    if (m_settings.animating) {
        m_previousCount = m_count;
    } else {
        InsertVertex(m_ends.data(), m_count);
    }
    return true;
}

void CBBGGraph::ExecuteAnimation() {
    std::array<Tag_BBPoint, kMaxVertices> shownEnds{};
    m_finished = true;
    for (int i = 0; i < m_count; ++i) {
        int& shown = m_shownValues[i];
        // Moves by at most one step, up or down, and lands exactly on the target: from 100 towards
        // 500 it reaches 148.
        shown += std::clamp(m_points[i].value - shown, -kValuePerFrame, kValuePerFrame);
        m_finished = m_finished && shown == m_points[i].value;
        const int radius = shown == 0 ? 0 : std::max(radiusOf(shown), kSmallestShownRadius);
        shownEnds[i] = pointAt(m_points[i].direction, radius);
    }
    InsertVertex(shownEnds.data(), m_count);
}

void CBBGGraph::DrawBack() const {
    const std::array corners{pointAt(225, kBackRadius), pointAt(315, kBackRadius),
                             pointAt(45, kBackRadius), pointAt(135, kBackRadius)};
    drawRing(corners.data(), corners.size(), kBackColor);
    if (m_settings.web) {
        // The web uses the final ends, so it stands still while the polygon moves.
        drawRing(m_ends.data(), m_count, m_settings.webColor);
    }
}

void CBBGGraph::DrawGraph() {
    if (m_settings.animating) {
        ExecuteAnimation();
        // The flag drops in the same call in which the last value arrives, and that frame already
        // draws the finished polygon.
        m_settings.animating = !m_finished;
    }
    DrawBack();
    Draw();
}
