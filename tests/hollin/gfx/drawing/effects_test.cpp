/*
 * Checks full-screen fades, blends and waves, the light map, the block dissolve and the circular
 * shadow against results worked out independently. The parameterised tests run at 16 and 32 bits:
 * each sets up a small screen with a known background, calls the effect and compares the screen
 * with a copy changed pixel by pixel. The remaining tests look at return values, at a plain array
 * of light levels or at chosen points of a larger screen. Screens are set up before the effect is
 * called, because the effects take no screen argument.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "hollin/gfx/effects/circle_shadow.h"
#include "hollin/gfx/effects/light.h"
#include "hollin/gfx/effects/point_dissolve.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "tests/hollin/gfx/drawing/reference_pixels.h"
#include "tests/hollin/gfx/drawing/small_screen.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using testing::Each;

constexpr int kWidth = SmallScreen::kWidth;
constexpr int kHeight = SmallScreen::kHeight;
// In turn: larger than the screen on all sides, two further positions, an empty one of width 0,
// and one near the right edge. The empty area must change nothing.
constexpr TGXRECT kAreas[] = {
    {-5, -5, 60, 60}, {10, 8, 5, 4}, {30, 20, 9, 9}, {10, 8, 0, 4}, {33, 8, 5, 4}};

template <class Change>
Pixels changedWithin(const SmallScreen& screen, TGXRECT area, Change change) {
    Pixels pixels = SmallScreen::background();
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            // An area may start at -5 or run past the far edge, so this test must come before
            // indexOf() is used.
            if (screen.shows(x, y)) {
                pixels[screen.indexOf(x, y)] = change(pixels[screen.indexOf(x, y)]);
            }
        }
    }
    return pixels;
}

class ScreenEffects : public testing::TestWithParam<int> {
protected:
    const int depth = GetParam();
};

TEST_P(ScreenEffects, FadeAndBlendInSixteenthsWithinTheClip) {
    constexpr uint32_t kColor = 0x9B2D;
    for (int level = -1; level <= 16; ++level) {
        // Levels -1 and 16 lie just outside the range and are expected to leave the screen as it
        // was.
        const bool valid = level >= 0 && level < 16;
        const auto faded = [&](uint32_t d) {
            return valid ? referenceSixteenths(depth, d, level) : d;
        };
        const auto blended = [&](uint32_t d) {
            // The two weights add up to 16: level 3 keeps 12 sixteenths of the screen and adds 4
            // of the colour, and level 15 leaves only the colour. Each part is rounded by itself
            // before the sum.
            return valid ? referenceSixteenths(depth, d, 15 - level) +
                               referenceSixteenths(depth, kColor, level + 1)
                         : d;
        };
        for (const TGXRECT area : kAreas) {
            {
                // The inner scope ends this screen before the next is made, so the blend starts
                // from the plain background and not from the faded one.
                SmallScreen screen(depth);
                g_funcFadeOut16(area.x, area.y, area.w, area.h, level);
                EXPECT_EQ(screen.pixels(), changedWithin(screen, area, faded)) << level;
            }
            SmallScreen screen(depth);
            g_funcRGBBlend16(area.x, area.y, area.w, area.h, kColor, level);
            EXPECT_EQ(screen.pixels(), changedWithin(screen, area, blended)) << level;
        }
    }
}

TEST_P(ScreenEffects, WavesIgnoreTheClipAndRepeatTheScreensEdge) {
    // The entries 127 and -128 reach past either side of the screen and so force the clamping to
    // its edge.
    constexpr int8_t kTable[] = {2, 0, -3, 127, -128, 1, -1};
    const Pixels before = SmallScreen::background();
    for (const TGXRECT area : {TGXRECT{0, 0, 99, 99}, TGXRECT{1, 2, 38, 27}, TGXRECT{9, 9, 5, 8}}) {
        // The area is first cut to the screen, and the wave's phase counts back from that cut
        // edge: the bottom row, or the rightmost column when vertical, uses entry 0, a shift of 2.
        const int right = std::min(area.x + area.w, kWidth) - 1;
        const int bottom = std::min(area.y + area.h, kHeight) - 1;
        for (const bool vertical : {false, true}) {
            Pixels expected = before;
            for (int y = area.y; y <= bottom; ++y) {
                for (int x = area.x; x <= right; ++x) {
                    const int fromX = vertical ? x : x + kTable[(bottom - y) % 7];
                    const int fromY = vertical ? y + kTable[(right - x) % 7] : y;
                    // Reads from the untouched copy, so a shifted pixel is never shifted again.
                    // The clamp is to the screen and not to the area, so pixels from outside the
                    // area can be drawn in.
                    expected[y * kWidth + x] = before[std::clamp(fromY, 0, kHeight - 1) * kWidth +
                                                      std::clamp(fromX, 0, kWidth - 1)];
                }
            }
            SmallScreen screen(depth);
            g_funcWaveScreen(area.x, area.y, area.w, area.h, kTable, 0, vertical);
            // Also leaves the screen unchanged for the real wave that follows.
            EXPECT_EQ(screen.pixels(), before) << "a period of 0";
            g_funcWaveScreen(area.x, area.y, area.w, area.h, kTable, 7, vertical);
            EXPECT_EQ(screen.pixels(), expected) << area.x << ", vertical " << vertical;
        }
    }
}

TEST_P(ScreenEffects, LightScalesEachCellByTheBrighterOfAmbientAndStamp) {
    SmallScreen screen(depth);
    const std::vector<uint8_t> stamp = {40, 40, 40, 40, 1, 1, 34, 3};
    CGcxLight light;
    ASSERT_TRUE(light.Initialize(stamp.data(), 4, 2));
    light.ApplyLight(nullptr);
    EXPECT_EQ(screen.pixels(), SmallScreen::background()) << "off until it has an ambient level";

    // The ambient level is set before Clear(), and the stamps are drawn after it and before
    // ApplyLight().
    light.setAmbientLevel(17);
    light.Clear();
    light.DrawLight(0, 0, 2);
    light.DrawLight(kWidth + 2, 28, 8);
    light.ApplyLight(nullptr);

    const Pixels before = SmallScreen::background();
    Pixels expected = before;
    // The last two rows are expected to keep their background. Elsewhere one block of 2 by 2
    // pixels per stamp is fully lit and the rest is scaled by 8 sixteenths.
    for (int y = 0; y < kHeight - 2; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool fullyLit = (x < 2 && y < 2) || (x >= 38 && y >= 26);
            const size_t i = screen.indexOf(x, y);
            expected[i] = referenceSixteenths(depth, before[i], fullyLit ? 16 : 8);
        }
    }
    EXPECT_EQ(screen.pixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(, ScreenEffects, testing::Values(16, 32),
                         testing::PrintToStringParamName());

TEST(Light, LoadsOnlyAWholeRawStamp) {
    support::HollinShell shell;
    shell.addAsset("lamp.RAW", {1, 2, 3, 4});
    shell.addAsset("lamp.bin", {1, 2, 3, 4});
    CGcxLight light(2, 2);
    EXPECT_TRUE(light.Initialize("lamp.RAW", 0, 0));
    // Five by one needs five bytes and the file has four. The next file has the right size but the
    // wrong extension, while upper case in the extension is accepted.
    EXPECT_FALSE(light.LoadLight("lamp.RAW", 5, 1));
    EXPECT_FALSE(light.LoadLight("lamp.bin", 2, 2));
    EXPECT_FALSE(light.LoadLight("missing.raw", 2, 2));
}

TEST(Light, SaysWhenItHasNoMap) {
    for (const int side : {0, -1, 100000}) {
        CGcxLight light(side, side);
        EXPECT_FALSE(light.CreateLightBuffer()) << side;
        // Without a map these two calls must simply return.
        light.setAmbientLevel(32);
        light.Clear();
    }
}

TEST(PointDissolve, SetsWholeBlocksAndThenStartsOver) {
    std::vector<uint8_t> levels(6 * 4);
    tagLightBuffer buffer{levels.data(), 6, 4};
    // Blocks of 3 by 2 divide the 6 by 4 map into four. The starting level 200 is expected to be
    // cut to 31.
    CPointDissolve dissolve(&buffer, 3, 2, 200, 5);
    EXPECT_THAT(levels, Each(31));
    EXPECT_FALSE(dissolve.Dissolve(3));
    // Three blocks of six cells make 18. The next call asks for five blocks when one is left, and
    // must finish without reporting the end.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 5), 18);
    EXPECT_FALSE(dissolve.Dissolve(5));
    EXPECT_THAT(levels, Each(5));
    // True comes from the call that finds no block left, which also restores the starting level.
    EXPECT_TRUE(dissolve.Dissolve(1));
    EXPECT_THAT(levels, Each(31));

    EXPECT_FALSE(CPointDissolve(&buffer, 0, 2, 0, 5).Dissolve(1));
    EXPECT_FALSE(CPointDissolve(&buffer, 3, 2, 40, 50).Dissolve(1)) << "both levels become 31";
}

TEST(CircleShadow, DarkensAnEllipseThatTouchesItsBox) {
    support::HollinScreen screen;
    const support::AllWorkers workers;
    screen.fill(0xFFFF);
    CCircleShadow shadow;
    EXPECT_FALSE(shadow.Create(0, 10));
    ASSERT_TRUE(shadow.Create(20, 10));
    // The box spans x 90 to 109 and y 45 to 54, and these points include one on each side. Halving
    // white gives 15, 31 and 15 per channel, which packs to 0x7BEF.
    shadow.Draw(100, 50, 2);
    for (const TGXPOINT inside : {TGXPOINT{100, 50}, {90, 50}, {109, 49}, {100, 45}, {99, 54}}) {
        EXPECT_EQ(screen.at(inside.x, inside.y), 0x7BEF) << inside.x << ", " << inside.y;
    }
    // Two points near the box's corners, then three just beyond its left, right and bottom sides.
    for (const TGXPOINT outside : {TGXPOINT{90, 45}, {108, 53}, {89, 50}, {110, 50}, {100, 55}}) {
        EXPECT_EQ(screen.at(outside.x, outside.y), 0xFFFF) << outside.x << ", " << outside.y;
    }
}

}  // namespace
