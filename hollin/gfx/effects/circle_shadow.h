#pragma once

#include <memory>

#include "hollin/gfx/effects/offscreen_buffer.h"

/// Darkens an ellipse of the screen: the shadow of a figure on the ground.
class CCircleShadow {
public:
    bool Create(int w, int h);
    /// Centred on (x, y). `level` is the quarters of the brightness that remain, 0-3.
    void Draw(int x, int y, int level) const;
    void Release() { m_buffer.reset(); }

private:
    std::unique_ptr<CGcxOffscreenBuffer> m_buffer;
    int m_width = 0;
    int m_height = 0;
};
