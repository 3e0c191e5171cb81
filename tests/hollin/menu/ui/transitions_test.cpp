/*
 * Runs the screen transitions frame by frame and checks the pixels they leave. A test starts a
 * transition on the shared CScreenMng, calls Run once for each frame and reads the screen back
 * through services.at. The order matters: a picture has to be on the screen before the Run that is
 * to work on it. The last test needs no screen and checks bb_memshift on a short string.
 */
#include "hollin/menu/ui/transitions.h"

#include "hollin/menu/ui/screen_shift.h"
#include "tests/hollin/menu/ui/ui_fixture.h"

namespace {

class TransitionTest : public MenuUiTest {
protected:
    /// Gives every pixel a value that tells its row or its column, and the picture.
    void paint(int base, bool byRow) {
        // With bases 1000 and 2000 the values stay within 1000 to 1479 and 2000 to 2479, so one
        // pixel tells both the picture and the place it came from.
        for (int i = 0; i < kWidth * kHeight; ++i) {
            services.at(i % kWidth, i / kWidth) =
                static_cast<Pixel16>(base + (byRow ? i / kWidth : i % kWidth));
        }
    }

    CScreenMng& transitions = CScreenMng::instance();
};

TEST_F(TransitionTest, EachBlocksInputForItsNumberOfFrames) {
    const std::pair<eScreenMode, int> kCases[] = {
        {SCREEN_MODE_FADE_OUT, 9},   {SCREEN_MODE_FADE_IN, 9},  {SCREEN_MODE_BLEND_OUT, 9},
        {SCREEN_MODE_BLEND_IN, 9},   {SCREEN_MODE_WAIT_UP, 17}, {SCREEN_MODE_WAIT_DOWN, 17},
        {SCREEN_MODE_SPOTLIGHT, 33}, {SCREEN_MODE_WIPE, 5},     {SCREEN_MODE_SHAKE, 6}};
    for (const auto& [mode, frames] : kCases) {
        transitions.SetMode(mode, 0, WIPE_RANDOM, 1000);
        EXPECT_FALSE(transitions.blocksInput());
        int blocked = 0;
        // Input is blocked from the first Run, not from SetMode. A count of 9 means that the tenth
        // Run releases it; the cap of 100 ends the loop if a transition never finishes.
        for (transitions.Run(); transitions.blocksInput() && blocked < 100; transitions.Run()) {
            EXPECT_EQ(transitions.freezesScreen(), mode == SCREEN_MODE_FADE_OUT);
            ++blocked;
        }
        EXPECT_EQ(blocked, frames) << mode;
    }
}

TEST_F(TransitionTest, AFadeOutLeavesTheFirstFrameAndEndsBlack) {
    services.at(9, 9) = kPixelWhite;
    transitions.fadeOut();
    transitions.Run();
    EXPECT_EQ(services.at(9, 9), kPixelWhite);
    while (transitions.blocksInput()) {
        transitions.Run();
    }
    EXPECT_EQ(services.at(9, 9), kPixelBlack);
}

TEST_F(TransitionTest, InAWipeTheNewPictureFollowsTheOldWithoutAGap) {
    constexpr int kOld = 1000;
    constexpr int kNew = 2000;
    // After two frames the pictures have moved a fifth of the screen, 64 rows or 96 columns. Going
    // up, the old picture's row 319 then lies at 255 and the new picture's row 0 at 256.
    const struct {
        eWipeDirection direction;
        int seam;
        int before;
        int after;
    } kCases[] = {{WIPE_UP, 256, kOld + 319, kNew},
                  {WIPE_DOWN, 64, kNew + 319, kOld},
                  {WIPE_LEFT, 384, kOld + 479, kNew},
                  {WIPE_RIGHT, 96, kNew + 479, kOld}};
    for (const auto& [direction, seam, before, after] : kCases) {
        // Relies on the two vertical directions coming before the two horizontal ones in the enum.
        const bool byRow = direction <= WIPE_DOWN;
        paint(kOld, byRow);
        transitions.wipe(direction);
        for (int frame = 0; frame < 2; ++frame) {
            // The new picture is painted afresh before each Run, since the last one left a mixture
            // on the screen.
            paint(kNew, byRow);
            transitions.Run();
        }
        EXPECT_EQ(services.at(seam - 1, byRow ? seam - 1 : 0), before) << direction;
        EXPECT_EQ(services.at(seam, byRow ? seam : 0), after) << direction;
    }
}

TEST_F(TransitionTest, AShakeMovesThePictureByItsSixSteps) {
    // A vertical step moves one row further than it says.
    const TGXPOINT kPlaces[] = {{98, 100}, {97, 103}, {99, 103}, {99, 100}, {100, 104}, {98, 102}};
    CGsGraphics::instance().ClearScreen(kPixelBlack);
    services.at(100, 100) = kPixelWhite;
    transitions.SetMode(SCREEN_MODE_SHAKE, 0, WIPE_RANDOM, 0);
    // Nothing is repainted between the frames, so the places add up: the second Run takes the
    // pixel from (98, 100) to (97, 103).
    for (const TGXPOINT place : kPlaces) {
        transitions.Run();
        EXPECT_EQ(services.at(place.x, place.y), kPixelWhite) << place.x << ", " << place.y;
    }
    transitions.Run();
    EXPECT_FALSE(transitions.blocksInput());
}

TEST_F(TransitionTest, AWipeOfNoDurationDoesNotStart) {
    // A shake given the same zero duration does run, as the test above shows.
    transitions.SetMode(SCREEN_MODE_WIPE, 0, WIPE_LEFT, 0);
    EXPECT_EQ(transitions.m_nMode, SCREEN_MODE_NONE);
}

TEST_F(TransitionTest, TheBlurReadsPixelsThatItHasAlreadyBlurred) {
    CGsGraphics::instance().ClearScreen(0);
    services.at(0, 0) = joinPixel({0, 60, 0});
    // The blur works in place: (1, 0) gets 15 / 6 = 2 from its blurred neighbour, where the
    // unblurred 60 would have given 10.
    transitions.ScreenBlur(0, 0);
    EXPECT_EQ(services.at(0, 0), joinPixel({0, 60 / 4, 0}));
    EXPECT_EQ(services.at(1, 0), joinPixel({0, 15 / 6, 0}));
}

TEST(MemShift, FillsWithZerosOrRotates) {
    const auto shifted = [](uint32_t by, bool towardsStart, bool rotate) {
        std::string bytes = "abcde";
        bb_memshift(bytes.data(), 5, by, towardsStart, rotate);
        std::replace(bytes.begin(), bytes.end(), '\0', '0');
        return bytes;
    };
    EXPECT_EQ(shifted(2, false, false), "00abc");
    EXPECT_EQ(shifted(2, true, false), "cde00");
    EXPECT_EQ(shifted(2, false, true), "deabc");
    EXPECT_EQ(shifted(2, true, true), "cdeab");
    EXPECT_EQ(shifted(5, true, true), "abcde");
}

}  // namespace
