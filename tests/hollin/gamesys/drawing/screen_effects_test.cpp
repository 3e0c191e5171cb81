/*
 * Exercises full-screen blurs, tints, fades, zooms, rotation, lens filters and haze. Most effects
 * go through one `CGsScreenEffMgr`, which holds the running mode and a saved copy of the screen
 * between calls. Timed effects advance by one step in each `DrawUpdate`; the zooms and filters
 * draw at once but first need `CreateBackupScreen` or `CreateFilterBuffer`. Fades are checked by
 * the levels they pass to the blend function, the others by the pixels they leave.
 */
#include "hollin/gfx/effects/screen_effects.h"

#include <gmock/gmock.h>

#include "hollin/gamesys/draw/screen_blur.h"
#include "hollin/gamesys/draw/screen_effect_manager.h"
#include "tests/hollin/gamesys/drawing/facade_fixture.h"
#include "tests/support/hollin/all_workers.h"

namespace {

using testing::ElementsAre;
using Blur = FacadeTest;

TEST_F(Blur, KeepsAPlainColorOrTurnsItGray) {
    screen.fill(0x8A53);
    // The three blurs run one after another on the same screen, so even a one-step rounding loss
    // in a channel would show.
    for (const EnumBlurType type : {BLUR_DIAGONAL, BLUR_FOUR_NEIGHBORS, BLUR_EIGHT_NEIGHBORS}) {
        ScreenBlur(type);
        EXPECT_EQ(boundsOf(0x8A53), makeRect(0, 0, 480, 320));
        EXPECT_EQ(screen.at(200, 200), 0x8A53);
    }
    ScreenBlur(BLUR_GRAY);
    // 0x8A53 holds red 17, green 18 of 63 and blue 19. With green halved to 9 the mean is 45 / 3 =
    // 15, and green is doubled again to 30.
    EXPECT_EQ(screen.at(1, 1), joinPixel({15, 30, 15}));
}

TEST_F(Blur, WorksInPlaceAndRepeatsItsEdges) {
    screen.at(2, 1) = joinPixel({16, 32, 16});
    ScreenBlur(BLUR_FOUR_NEIGHBORS);
    // The mean of the four neighbours leaves out the pixel itself: 16 / 4 = 4. Pixel (2, 1) comes
    // next and already sees this blurred 4 on its left, which gives 4 / 4 = 1.
    EXPECT_EQ(screen.at(1, 1), joinPixel({4, 8, 4}));
    EXPECT_EQ(screen.at(2, 1), joinPixel({1, 2, 1}));
    // Border pixels lack some neighbours and take the result of the nearest inner pixel.
    EXPECT_EQ(screen.at(0, 0), screen.at(1, 1));
    EXPECT_EQ(screen.at(2, 0), screen.at(2, 1));
}

class ScreenEffects : public FacadeTest {
protected:
    /// The levels that the colour blend is asked for during some frames.
    std::vector<int> blendLevels(int frames) {
        // Static because the replacement function captures nothing and so cannot reach a local. It
        // notes the level without drawing, and `std::exchange` empties the list for the next call.
        static std::vector<int> levels;
        g_funcRGBBlend16 = [](int, int, int, int, uint32_t, int level) { levels.push_back(level); };
        for (int frame = 0; frame < frames; ++frame) {
            effects.DrawUpdate();
        }
        return std::exchange(levels, {});
    }

    support::AllWorkers workers;
    CGsScreenEffMgr effects{nullptr};
};

TEST_F(ScreenEffects, TintsAndFadesRunTheirLevels) {
    // The level 40 is cut to the highest one, 15, and after three frames the tint stops by itself.
    effects.SetRGBBlend(kRed, 40, 3);
    EXPECT_THAT(blendLevels(6), ElementsAre(15, 15, 15));

    effects.SetMode(CGsScreenEffMgr::FADE_OUT, kRed);
    EXPECT_THAT(blendLevels(10), ElementsAre(0, 2, 4, 6, 8, 10, 12, 14));
    EXPECT_EQ(effects.GetState(), CGsScreenEffMgr::FADE_FINISHED);

    effects.SetModeAndBlend(CGsScreenEffMgr::FADE_IN, -1, kRed, true);
    EXPECT_THAT(blendLevels(2), ElementsAre(15, 13));
    // The last argument decides whether the fade starts over. With false it goes on from 13 to 11;
    // with true it would begin at 15 again. Below 1 the level stays at 0.
    effects.SetModeAndBlend(CGsScreenEffMgr::FADE_IN, -1, kRed, false);
    EXPECT_THAT(blendLevels(8), ElementsAre(11, 9, 7, 5, 3, 1, 0, 0));
}

TEST_F(ScreenEffects, CrossFadesFromTheScreenAsItWas) {
    screen.fill(kRed);
    effects.SetMode(CGsScreenEffMgr::FADE_CROSS, 0);
    std::vector<int> reds;
    while (effects.GetMode() == CGsScreenEffMgr::FADE_CROSS && reds.size() < 99) {
        // Blackens the live screen, so any red that remains must come from the copy saved by
        // `SetMode`. The last pixel is read to show that the fade reaches the end of the screen.
        screen.fill(0);
        effects.DrawUpdate();
        EXPECT_EQ(screen.at(479, 319) & ~kRed, 0);
        reds.push_back(splitPixel(screen.at(479, 319)).red);
    }
    ASSERT_EQ(reds.size(), 15u);
    EXPECT_GT(reds.front(), 24);
    EXPECT_LT(reds.back(), 4);

    // The next cross-fade saves the screen again into the same buffer.
    screen.fill(kGreen);
    effects.SetMode(CGsScreenEffMgr::FADE_CROSS, 0);
    EXPECT_EQ(effects.GetMode(), CGsScreenEffMgr::FADE_CROSS);
    screen.fill(0);
    effects.DrawUpdate();
    EXPECT_GT(splitPixel(screen.at(479, 319)).green, 48);
}

TEST_F(ScreenEffects, ZoomsAboutAPoint) {
    ASSERT_TRUE(effects.CreateBackupScreen());
    // Drawn after the backup exists, yet it is zoomed, so `DrawZoom` works from the screen as it
    // is at the call. Doubling about (100, 50) moves x = 110 to 100 + 10 * 2 = 120 and y = 60 to
    // 70.
    graphics.DrawFillRect(110, 60, 10, 5, kRed);
    effects.DrawZoom(100, 50, 200);
    EXPECT_EQ(boundsOf(kRed), makeRect(120, 70, 20, 10));
    effects.DrawZoom(9999, 9999, INT32_MAX);
    EXPECT_EQ(boundsOf(kRed), TGXRECT{});
}

TEST_F(ScreenEffects, TurnsAndShrinksTheSavedScreen) {
    ASSERT_TRUE(effects.CreateBackupScreen());
    screen.fill(kBlue);
    graphics.DrawFillRect(0, 0, 10, 20, kRed);
    // The rotation draws from this copy, so the repeated calls below do not build on each other's
    // output.
    effects.CopyBackupScreen();

    // Half of 480 by 320 is 240 by 160, centred at (120, 80).
    effects.DrawRotationZoom(0, 50);
    EXPECT_EQ(boundsOf(kBlue), makeRect(120, 80, 240, 160));
    effects.DrawRotationZoom(90, 50);
    // A quarter turn swaps the sides: 10 by 20 becomes 5 by 10 at half size, then 10 by 5. The top
    // left corner ends at the bottom left.
    EXPECT_EQ(boundsOf(kRed), makeRect(160, 276, 10, 5));
    for (const int percent : {-5, 1, 333, 6553600, INT32_MAX}) {
        effects.DrawRotationZoom(33, percent);
    }
    EXPECT_EQ(boundsOf(kRed).w, 480) << "the largest scale shows just the first pixel";
}

TEST_F(ScreenEffects, TheLensMagnifiesAndTheTwirlTurns) {
    ASSERT_TRUE(effects.CreateFilterBuffer(64, CGsScreenEffMgr::FILTER_LENS));
    // Two pixels right of the centre; the lens moves the dot out to four and enlarges it.
    screen.at(102, 100) = kRed;
    effects.DrawApplyFilter(100, 100);
    EXPECT_EQ(boundsOf(kRed), makeRect(104, 99, 2, 3));

    // Ten pixels from the centre the sphere is 30 deep, which makes a right angle.
    ASSERT_TRUE(effects.CreateFilterBuffer(64, CGsScreenEffMgr::FILTER_TWIRL));
    // The size of 64 gives a radius of 32, and the root of 32 * 32 - 10 * 10 is about 30. The turn
    // takes the dot from below the centre to its right.
    screen.at(100, 110) = kGreen;
    effects.DrawApplyFilter(100, 100);
    EXPECT_EQ(screen.at(110, 100), kGreen);
}

TEST_F(ScreenEffects, FiltersOfAnySizeKeepToTheirBuffers) {
    for (const int size : {-1, 0, 1, 2, 3, 7, 255, 256, 257}) {
        for (const auto type : {CGsScreenEffMgr::FILTER_LENS, CGsScreenEffMgr::FILTER_TWIRL}) {
            // Sizes from 1 to 256 are accepted. The calls after this also run when a size was
            // refused, and with positions on the screen's corners and wholly outside it.
            EXPECT_EQ(effects.CreateFilterBuffer(size, type), size >= 1 && size <= 256);
            effects.CopyScreenArea(-3, -3, 470, 310, 999, 999);
            effects.DrawApplyFilter(0, 0);
            effects.DrawApplyFilter(479, 319);
            effects.DrawApplyFilter(-900, 100);
        }
    }
}

TEST_F(ScreenEffects, HazeTurnsItsTableOn) {
    int8_t table[] = {1, 2, 3};
    graphics.DrawLine(100, 0, 100, 319, kRed);
    effects.ScreenHaze(true, table, 3);
    // Each call rotates the caller's table by one entry, which makes the haze move from frame to
    // frame. The shifts 1, 2 and 3 spread the one-pixel line over three columns.
    EXPECT_THAT(table, ElementsAre(2, 3, 1));
    EXPECT_EQ(boundsOf(kRed).w, 3);
}

}  // namespace
