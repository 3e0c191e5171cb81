#pragma once

#include <algorithm>

#include "hollin/platform/runtime/geometry.h"

/// Gathers the union of rectangles. It starts inside out, from `limit` to `-limit` on both axes,
/// and that is what a caller sees when nothing was added.
class Bounds {
public:
    explicit Bounds(int limit) : m_left(limit), m_top(limit), m_right(-limit), m_bottom(-limit) {}

    void add(int x, int y, int w, int h) {
        m_left = std::min(m_left, x);
        m_top = std::min(m_top, y);
        m_right = std::max(m_right, x + w);
        m_bottom = std::max(m_bottom, y + h);
    }

    bool empty() const { return m_right < m_left; }
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_right - m_left; }
    int height() const { return m_bottom - m_top; }
    TGXRECT rect() const { return makeRect(left(), top(), width(), height()); }

private:
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
};
