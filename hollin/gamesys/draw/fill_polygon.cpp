/*
 * Fills and outlines small polygons row by row, and builds from them a stepped band across the
 * screen. `InsertVertex` links the points into a ring and works out the visible bounds; `Draw`
 * then uses both, and draws nothing until a shape has been accepted. The band keeps its own eight
 * points, which `ResetVertex` computes from the screen width and each `Draw` inserts afresh.
 */
#include "hollin/gamesys/draw/fill_polygon.h"

#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"

namespace {

constexpr int kBandHeight = 56;
constexpr int kBandAboveMiddle = 41;
/// The band's step is this high and this wide, and starts left of the middle.
constexpr int kStepSize = 19;
constexpr int kStepLeftOfMiddle = 9;

// These are RGB565 pixels, at most 0xFFFF, so the drawing facade takes them as opaque.
constexpr Pixel16 kBandFill = MC_grpGetPixelFromRGB(51, 95, 205);
constexpr Pixel16 kBandLight = MC_grpGetPixelFromRGB(79, 126, 243);
constexpr Pixel16 kBandDark = MC_grpGetPixelFromRGB(36, 76, 174);

}  // namespace

void CBBGFillPolygon::Initialize() {
    m_vertices = {};
    m_vertexCount = 0;
    m_bounds = {};
    m_fillOn = false;
    m_outlineOn = true;
}

bool CBBGFillPolygon::InsertVertex(const Tag_BBPoint* points, int8_t count) {
    ClearVertex();
    if (count < kMinVertices) {
        return false;
    }
    // Points beyond `kMaxVertices` are dropped, and the ring closes over those that are kept.
    m_vertexCount = static_cast<uint8_t>(std::min<int>(count, kMaxVertices));
    const auto onRing = [this](int i) {
        // Adding the count first keeps the index from going negative: with 8 points, -1 becomes 7
        // and 8 becomes 0.
        return static_cast<uint8_t>((i + m_vertexCount) % m_vertexCount);
    };
    for (int i = 0; i < m_vertexCount; ++i) {
        m_vertices[i] = {onRing(i), onRing(i + 1), onRing(i - 1), points[i]};
    }
    m_bounds = boundsOnScreen();
    m_fillOn = true;
    return true;
}

CBBGFillPolygon::Bounds CBBGFillPolygon::boundsOnScreen() const {
    const Tag_BBPoint first = m_vertices[0].point;
    Bounds bounds{first.y, first.y, first.x, first.x};
    for (int i = 1; i < m_vertexCount; ++i) {
        const Tag_BBPoint point = m_vertices[i].point;
        bounds = {std::min(bounds.top, point.y), std::max(bounds.bottom, point.y),
                  std::min(bounds.left, point.x), std::max(bounds.right, point.x)};
    }
    const CGsGraphics& graphics = CGsGraphics::instance();
    // A shape wholly above or below the screen ends up with its top at or past its bottom, so
    // `FillPolygon` runs over no rows.
    return {std::max(bounds.top, 0), std::min(bounds.bottom, graphics.GetScreenHeight()),
            std::max(bounds.left, 0), std::min(bounds.right, graphics.GetScreenWidth())};
}

void CBBGFillPolygon::Draw() const {
    // The fill goes first so that it does not cover the outline.
    FillPolygon();
    DrawBoundary();
}

void CBBGFillPolygon::FillPolygon() const {
    for (int y = m_bounds.top; m_fillOn && y < m_bounds.bottom; ++y) {
        fillRow(y);
    }
}

void CBBGFillPolygon::fillRow(int y) const {
    std::array<int, kMaxVertices> crossings{};
    int count = 0;
    for (int i = 0; i < m_vertexCount; ++i) {
        const Tag_BBPoint to = m_vertices[i].point;
        const Tag_BBPoint from = m_vertices[m_vertices[i].previous].point;
        // An edge counts when just one of its ends is above the row. Level edges therefore never
        // count, which also keeps the division below from being by zero, and a corner where the
        // outline passes through the row counts once.
        if ((to.y < y) != (from.y < y)) {
            // For an edge from (10, 0) to (20, 10), row 5 gives 20 + (-5 * -10) / -10 = 15.
            const int x = to.x + (y - to.y) * (from.x - to.x) / (from.y - to.y);
            int place = count++;
            // Keeps the crossings in order from left to right: after 30 and 90, a 50 moves the 90
            // up and takes its place. Each vertex adds at most one, so the array cannot overflow.
            for (; place > 0 && crossings[place - 1] > x; --place) {
                crossings[place] = crossings[place - 1];
            }
            crossings[place] = x;
        }
    }

    // Going right, the row enters the shape at one crossing and leaves it at the next, so each
    // pair is one span to fill.
    for (int i = 0; i + 1 < count; i += 2) {
        const int start = crossings[i];
        const int end = crossings[i + 1];
        // A span wholly left of the screen is passed over, since a concave shape may have more
        // of itself further right.
        if (start >= m_bounds.right) {
            break;
        }
        if (end > m_bounds.left) {
            CGsGraphics::instance().DrawLine(std::max(start, m_bounds.left), y,
                                             std::min(end, m_bounds.right), y, m_fillColor);
        }
    }
}

void CBBGFillPolygon::DrawBoundary() const {
    // The outline depends on `m_fillOn` too, since that flag tells whether there is a shape at
    // all.
    for (int i = 0; m_fillOn && m_outlineOn && i < m_vertexCount; ++i) {
        const Tag_BBPoint from = m_vertices[i].point;
        const Tag_BBPoint to = m_vertices[m_vertices[i].next].point;
        CGsGraphics::instance().DrawLine(from.x, from.y, to.x, to.y, m_outlineColor);
    }
}

CBBGFillPolygonBack::CBBGFillPolygonBack() {
    // On a screen 320 high the band runs from 160 - 41 = 119 to 175, so more of it lies above the
    // middle than below.
    SetVertex(CGsGraphics::instance().GetScreenHeight() / 2 - kBandAboveMiddle, kBandHeight, 0);
    SetFillColor(kBandFill);
    SetOutlineColor(kBandDark);
}

void CBBGFillPolygonBack::SetVertex(int top, int height, int offset) {
    m_top = top;
    m_height = height;
    m_offset = offset;
    ResetVertex();
}

void CBBGFillPolygonBack::ResetVertex() {
    // The width is read only here, so the points keep to the old one until this runs again.
    const int width = CGsGraphics::instance().GetScreenWidth();
    const int stepStart = width / 2 - kStepLeftOfMiddle;
    const int stepEnd = stepStart + kStepSize;
    const int bottom = m_top + m_height;
    // At a width of 240 the step runs from x = 111 to 130. The right part sits 19 higher than the
    // left, and both are 56 - 19 = 37 high. `m_offset` shifts only the upper step; the lower one
    // stays.
    m_points = {{{0, m_top + kStepSize},
                 {stepStart + m_offset, m_top + kStepSize},
                 {stepEnd + m_offset, m_top},
                 {width, m_top},
                 {width, bottom - kStepSize},
                 {stepEnd, bottom - kStepSize},
                 {stepStart, bottom},
                 {0, bottom}}};
}

void CBBGFillPolygonBack::Draw() {
    InsertVertex(m_points.data(), kMaxVertices);
    CBBGFillPolygon::Draw();
    // Points 0 to 3 are the upper edge and 4 to 7 the lower one; the sides get no second line.
    // These come after the base drawing, or the fill would hide the light one.
    underline(0, 3, kBandLight);
    underline(4, 7, kBandDark);
}

void CBBGFillPolygonBack::underline(int firstPoint, int lastPoint, uint32_t color) const {
    for (int i = firstPoint; i < lastPoint; ++i) {
        const Tag_BBPoint from = m_points[i];
        const Tag_BBPoint to = m_points[i + 1];
        CGsGraphics::instance().DrawLine(from.x, from.y + 1, to.x, to.y + 1, color);
    }
}
