// A rope's colours on a real OpenGL ES surface.
#include <GLES/gl.h>
#include <gmock/gmock.h>

#include "desktop/native/surface.h"
#include "tests/ksr/game/play/physics/rope_making.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

auto isColor(float r, float g, float b) {
    // The tolerance of 0.01 allows for the rounding to 255 levels in the captured picture.
    const auto near = [](float channel) { return testing::FloatNear(channel, 0.01f); };
    return testing::ElementsAre(near(r), near(g), near(b));
}

class RopePixelTest : public testing::Test {
protected:
    /// Straight down from (50, 10), in four equal pieces.
    static Bungee* hanging(float piece) {
        // A length of 90 gives 120, four pieces of 30, so a piece of 30 is unstretched. No step is
        // run, and the points stay where they are put.
        Bungee* rope = makeRope({50, 10}, makePoint({50, 10 + 4 * piece}), 90);
        for (int i = 1; i < 4; ++i) {
            rope->partAt(i)->pos.y = 10 + i * piece;
        }
        return rope;
    }

    std::array<float, 3> colorAt(Bungee* rope, int x, int y) {
        support::SceneStage::beginFrame();
        glDisable(GL_TEXTURE_2D);
        rope->draw();
        // Red is taken without a mask, so the pixel must have nothing above its 24 bits of colour.
        const uint32_t rgb = surface.capture().at(x, y);
        return {(rgb >> 16) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
    }

    // Declared before the stage, so the surface exists when the stage is built and is destroyed
    // after it.
    desktop::Surface surface{320, 480};
    support::SceneStage stage;
};

TEST_F(RopePixelTest, StripesAlternateAndBrightenTowardTheTail) {
    Bungee* rope = hanging(30);
    EXPECT_THAT(colorAt(rope, 50, 15), isColor(0.304f, 0.198f, 0.124f));
    // The last stripe is dark, and starts ten stretches along out of eleven.
    EXPECT_THAT(colorAt(rope, 49, 125), isColor(0.449f, 0.288f, 0.175f));
    // The edge of the rope has a quarter of the brightness at its middle, and one pixel further is
    // background.
    EXPECT_THAT(colorAt(rope, 51, 15), isColor(0.076f, 0.05f, 0.031f));
    EXPECT_THAT(colorAt(rope, 52, 15), isColor(0, 0, 0));
}

TEST_F(RopePixelTest, OnlyAnOverstretchedRopeReddens) {
    EXPECT_THAT(colorAt(hanging(35), 50, 15), isColor(0.304f, 0.198f, 0.124f));
    // Pieces of 45 triple the red, 3 * 0.304 = 0.912, and leave green and blue alone; 35 is not
    // yet enough.
    EXPECT_THAT(colorAt(hanging(45), 50, 15), isColor(0.912f, 0.198f, 0.124f));
}

TEST_F(RopePixelTest, ACutRopeFlashesAndThenFades) {
    Bungee* rope = hanging(30);
    rope->setCut(2);
    EXPECT_THAT(colorAt(rope, 50, 15), isColor(1, 1, 1));
    rope->removePart(2);
    // Set after the part is removed, to stand at a moment of the fade where each channel is half
    // of its full value.
    rope->cutTime = 0.975f;
    EXPECT_THAT(colorAt(rope, 50, 15), isColor(0.152f, 0.099f, 0.062f));
}

}  // namespace
