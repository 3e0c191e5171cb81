// The loading screen, the level grid and the veils of the level screen, as real OpenGL ES draws
// them.
#include <gtest/gtest.h>

#include "desktop/native/surface.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "ksr/game/shell/menu/menu_controller.h"
#include "ksr/game/shell/screens/pack_loading.h"
#include "tests/support/ksr/blank_game.h"

namespace {

constexpr int kClosedCover = 217;  // 0.85 of white

class ShellPixelTest : public testing::Test {
protected:
    ShellPixelTest() {
        game.launch();
        game.enterLevel(0, 1);
        game.run(1000);
    }

    /// Blank pictures are white, so one channel tells all.
    int brightnessAt(int x, int y) { return static_cast<int>(surface.capture().at(x, y) & 0xFF); }

    desktop::Surface surface{320, 480};
    support::BlankGame game;
};

TEST_F(ShellPixelTest, TheWayToAMenuSealsTheCoverFromTheTop) {
    game.levelScreen().onButtonPressed(GAME_BUTTON_QUIT_MENU);
    game.runUntilScreen(CHILD_LOADING);
    EXPECT_NEAR(brightnessAt(5, 5), kClosedCover, 1);
    EXPECT_NEAR(brightnessAt(315, 475), kClosedCover, 1);
    EXPECT_EQ(brightnessAt(150, 30), 0);

    // One of the eleven menu pictures is 9 percent, which seals 45 rows.
    ASSERT_TRUE(game.runUntil([] { return percentLoaded() == 9; }, 1000));
    EXPECT_EQ(brightnessAt(150, 43), 255);
    EXPECT_EQ(brightnessAt(150, 47), 0);
    EXPECT_EQ(brightnessAt(100, 25), 255);
    EXPECT_EQ(brightnessAt(100, 29), 0);
}

TEST_F(ShellPixelTest, APauseDimsTheLevelAndARestartFadesThroughWhite) {
    game.back();
    game.frame();
    EXPECT_NEAR(brightnessAt(300, 300), (255 + 25.5) / 2, 2);
    game.back();

    game.levelScreen().scene()->visible = false;  // Black shows the fade.
    game.levelScreen().onButtonPressed(GAME_BUTTON_RESTART);
    game.run(3 * game.kFrameMilliseconds);
    EXPECT_NEAR(brightnessAt(300, 300), 255 * 0.048 / 0.15, 2);
    game.run(500);
    EXPECT_EQ(brightnessAt(300, 300), 0);
}

TEST(LevelGridPixelTest, TheCoverReachesTheBottomOfATallSurface) {
    desktop::Surface surface{480, 800};
    support::PuzzleGame game;
    game.surfaceWidth = 480;
    game.surfaceHeight = 800;
    game.launch();
    game.menuScreen().onButtonPressed(MENU_BUTTON_BOX_FIRST);
    game.run(1000);
    const desktop::Picture picture = surface.capture();
    const auto greenAt = [&](int y) { return static_cast<int>(picture.at(230, y) >> 8 & 0xFF); };
    EXPECT_NEAR(greenAt(799), greenAt(790), 8);
}

}  // namespace
