#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/draw/rectangles.h"
#include "tests/support/hollin/hollin_screen.h"
#include "tests/support/hollin/hollin_shell.h"

inline void PrintTo(TGXRECT rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.w << " x " << rect.h;
}

constexpr Pixel16 kRed = 0xF800;
constexpr Pixel16 kGreen = 0x07E0;
constexpr Pixel16 kBlue = 0x001F;

/// The drawing facade over a black screen.
class FacadeTest : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    /// The screen's upper left corner, with '#' for whatever is not black.
    Rows corner(int w, int h) {
        Rows rows(h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                rows[y] += screen.at(x, y) != 0 ? '#' : '.';
            }
        }
        return rows;
    }

    /// The box around all pixels of a colour; empty when there are none.
    TGXRECT boundsOf(Pixel16 color) {
        TGXRECT bounds;
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 480; ++x) {
                if (screen.at(x, y) == color) {
                    const TGXRECT pixel = makeRect(x, y, 1, 1);
                    bounds = bounds.w == 0 ? pixel : GsUnionRect(bounds, pixel);
                }
            }
        }
        return bounds;
    }

    support::HollinShell shell;
    support::HollinScreen screen;
    CGsGraphics graphics{false, false};
};

/// The same with the sample font: letters are 5 pixels wide and syllables 9, with 1 between them,
/// and lines are 11 high with 3 between them.
class FontTest : public FacadeTest {
protected:
    void SetUp() override {
        shell.addSampleAssets();
        ASSERT_TRUE(graphics.CreateBFont("synGung9_11.ft2", "tahoma5_11.ft2", nullptr));
    }
};
