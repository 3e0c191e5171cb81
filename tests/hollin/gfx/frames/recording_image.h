#pragma once

#include <array>
#include <vector>

#include "hollin/gfx/image/pzx_bitmap.h"

/// x, y, operation and parameter.
using Blit = std::array<int, 4>;
using Blits = std::vector<Blit>;

/// An image of 10 x 6 pixels that notes how it is drawn.
class RecordingImage : public CGxPZxBitmap {
public:
    explicit RecordingImage(Blits& blits) : m_blits(blits) {}

    bool Blt(int x, int y, int, int, int, int, enumDrawOP op, int param,
             _MC_GrpFrameBuffer*) override {
        m_blits.push_back({x, y, op, param});
        return true;
    }
    bool BltFast(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                 _MC_GrpFrameBuffer* target) override {
        return Blt(x, y, w, h, sx, sy, op, param, target);
    }
    int GetWidth() const override { return 10; }
    int GetHeight() const override { return 6; }

private:
    Blits& m_blits;
};
