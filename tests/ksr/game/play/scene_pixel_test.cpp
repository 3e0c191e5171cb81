/*
 * Draws a level with a scrolled camera onto a real surface and reads single pixels back, to check
 * that a finger trail follows the screen while a rope follows the map.
 */
#include <gtest/gtest.h>

#include "desktop/native/surface.h"
#include "tests/support/ksr/level_stage.h"

namespace {

// The pictures are blank, so only ropes and trails show.
TEST(ScenePixels, RopesAndTrailsAppearUnderTheScrolledCamera) {
    constexpr uint32_t kBlack = 0x000000;
    constexpr uint32_t kWhite = 0xFFFFFF;
    const desktop::Surface surface(320, 480);
    support::LevelStage stage;
    stage.load(
        support::levelXml("<candy x='160' y='850'/><target x='40' y='900'/>"
                          "<grab x='160' y='730' radius='-1' length='90'/>",
                          320, 960));
    // A touch hurries the opening pan, and the clock starts only when the pan is over.
    stage.down({0, 0});
    ASSERT_TRUE(stage.runUntil([&] { return stage.scene().time > 0; }, 2000));

    // Samples lie 60 apart with the half-widths 1, 2.5, 4 and 1; the last 60 are not drawn.
    stage.down({40, 100});
    stage.move({160, 100});
    stage.move({280, 100});
    stage.draw();
    const desktop::Picture picture = surface.capture();
    EXPECT_EQ(picture.at(160, 103), kWhite);
    EXPECT_EQ(picture.at(160, 105), kBlack);
    EXPECT_EQ(picture.at(100, 101), kWhite);
    EXPECT_EQ(picture.at(100, 103), kBlack);
    EXPECT_EQ(picture.at(218, 100), kWhite);
    EXPECT_EQ(picture.at(222, 100), kBlack);

    // The camera is scrolled by 480. Map height 780 lies on the rope below the hook at 730, and
    // 720 lies above it.
    EXPECT_NE(picture.at(160, 780 - 480), kBlack);
    EXPECT_EQ(picture.at(160, 720 - 480), kBlack);
}

}  // namespace
