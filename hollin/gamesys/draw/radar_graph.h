#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hollin/gamesys/draw/fill_polygon.h"

/// A caller's record of one point. The graph reads the first two fields and copies the rest.
struct tagGraphPoint {
    int16_t value = 0;                   ///< 0 to 999.
    int16_t direction = 0;               ///< Degrees, clockwise on the screen from the right.
    std::array<uint8_t, 32> reserved{};  ///< The caller's own, such as a label.
};
static_assert(offsetof(tagGraphPoint, value) == 0 && offsetof(tagGraphPoint, direction) == 2 &&
              offsetof(tagGraphPoint, reserved) == 4 && sizeof(tagGraphPoint) == 36);

/// A radar graph, whose polygon can grow or shrink to new values over a few frames.
class CBBGGraph : public CBBGFillPolygon {
public:
    ~CBBGGraph() override { Clean(); }

    /// Forgets the points and every setting but the polygon's colours.
    void Init();
    /// Forgets the polygon, so that the next animation starts from the centre.
    void Clean();

    // These three take effect with the next points.
    void SetCenter(int x, int y) { m_settings.center = {x, y}; }
    /// The radius of the value 999 in pixels; 0 stands for 32.
    void SetScale(uint8_t scale) { m_settings.scale = scale; }
    /// It goes off by itself when the animation has finished.
    void SetAnimating(bool animating) { m_settings.animating = animating; }
    /// The web joins the points at their full values, even while the polygon is on its way there.
    void SetWeb(bool on, uint32_t color);

    /// With `copyOnly` the points are stored but not placed.
    bool InsertGraphPoint(const tagGraphPoint* points, int8_t count, uint8_t copyOnly);
    void ExecuteAnimation();
    bool IsFinished() const { return m_finished; }
    bool IsCleaned() const { return m_cleaned; }

    void DrawBack() const;
    void DrawGraph();

private:
    struct Settings {
        Tag_BBPoint center;
        uint8_t scale = 0;
        bool web = false;
        uint32_t webColor = 0xFF0000;
        bool animating = false;
    };

    int radiusOf(int value) const;
    Tag_BBPoint pointAt(int direction, int radius) const;

    Settings m_settings;
    std::array<tagGraphPoint, kMaxVertices> m_points{};
    std::array<Tag_BBPoint, kMaxVertices> m_ends{};
    std::array<int, kMaxVertices> m_shownValues{};
    int8_t m_count = 0;
    int8_t m_previousCount = 0;  ///< The points of the last animation.
    bool m_finished = false;
    bool m_cleaned = false;
};
