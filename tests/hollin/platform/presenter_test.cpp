#include "hollin/platform/gl/presenter.h"

#include <gtest/gtest.h>

#include "desktop/native/surface.h"
#include "tests/support/hollin/hollin_screen.h"

namespace {

constexpr uint32_t kRed = 0xFF0000;

/// The rows of the surface's middle column that show a red frame.
int redRows(int width, int height) {
    desktop::Surface surface(width, height);
    support::HollinScreen screen;
    screen.fill(0xF800);
    MC_grpFlushLcd(0, screen.record().frameBuffer, 0, 0, 1, 1);
    glResize(width, height);
    glResize(width, 0);
    glInit();
    glDrawFrame();
    const desktop::Picture picture = surface.capture();
    glDeinit();
    int rows = 0;
    for (int y = 0; y < height; ++y) {
        rows += picture.at(width / 2, y) == kRed;
    }
    return rows;
}

// At distance d the view is 2 d tan(22.5 degrees) units high, and the quad is `height` units high.
TEST(Presenter, CameraDistanceFollowsTheSurface) {
    EXPECT_NEAR(redRows(480, 320), 317, 1);  // 390
    EXPECT_NEAR(redRows(699, 200), 124, 1);  // 390
    EXPECT_NEAR(redRows(700, 200), 83, 1);   // 580
    EXPECT_NEAR(redRows(399, 400), 333, 1);  // 580
    EXPECT_NEAR(redRows(400, 400), 203, 1);  // 950
}

}  // namespace
