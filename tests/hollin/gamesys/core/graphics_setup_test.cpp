/*
 * Checks how CScGrp draws boxes and numbers from its sprite packages, installs the blit operations
 * and prepares the light. The packages are built so that every tile or digit has its own character
 * as its colour, which lets a row of pixels be read back as text. The fixture supplies the
 * packages before the first drawing, since that is when they are loaded.
 */
#include "hollin/match/draw/graphics_setup.h"

#include <gtest/gtest.h>

#include "hollin/gfx/blit/registry.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "tests/hollin/gamesys/core/plain_sprites.h"
#include "tests/support/hollin/hollin_services.h"

namespace {

/// The second box style and the second digit set have the colours '0' to '9'.
class GraphicsSetup : public testing::Test {
protected:
    GraphicsSetup() {
        // The first style consists of '?' images, so a mix-up of the styles would show in the
        // text. The digit '7' is made 3 wide and the others 2, which brings out widths that are
        // taken from the digit itself.
        std::vector<PlainImage> tiles(9, {8, 8, '?'});
        std::vector<PlainImage> digits(10, {1, 1, '?'});
        for (Pixel16 colour = '0'; colour <= '9'; ++colour) {
            tiles.push_back({8, 8, colour});
            digits.push_back({colour == '7' ? 3 : 2, 1, colour});
        }
        shell.addAsset("box.pzx", formats::writePackage(plainImages(tiles)));
        shell.addAsset("number.pzx", formats::writePackage(plainImages(digits)));
    }

    /// Takes `count` pixels of a row off the screen.
    std::string takeRow(int x, int y, int count, int step = 1) {
        std::string colours;
        for (int i = 0; i < count; ++i) {
            const Pixel16 pixel = std::exchange(services.at(x + i * step, y), 0);
            colours += pixel == 0 ? '.' : static_cast<char>(pixel);
        }
        return colours;
    }

    support::HollinShell shell;
    support::HollinServices services{shell};
    CScGrp& graphics = CScGrp::instance();
};

TEST_F(GraphicsSetup, ABoxIsTiledAndItsLastTilesOverlap) {
    // The top edge has 12 pixels between its corners, filled by tiles at 108 and 116; the second
    // runs on to 123 and is covered from 120 by the right corner. Downwards, the middle row keeps
    // 4 of its 8 lines before the bottom row starts at 112.
    graphics.DrawBox(100, 100, 28, 20, 1);
    EXPECT_EQ(takeRow(96, 100, 9, 4), ".0011122.");
    EXPECT_EQ(takeRow(96, 111, 9, 4), ".3344455.");
    EXPECT_EQ(takeRow(96, 112, 9, 4), ".6677788.");
    EXPECT_EQ(takeRow(96, 120, 9, 4), ".........");
}

TEST_F(GraphicsSetup, TheCentreOfABoxKeepsToTheClip) {
    GcxGetMainScreenBuffer()->clip = makeRect(112, 110, 8, 4);
    graphics.DrawBox(100, 100, 40, 40, 1);
    EXPECT_EQ(takeRow(108, 109, 5, 4), ".....");
    EXPECT_EQ(takeRow(108, 113, 5, 4), ".44..");
    EXPECT_EQ(takeRow(108, 114, 5, 4), ".....");
}

TEST_F(GraphicsSetup, ANarrowBoxHasNoRightCorner) {
    // At 24 all three tiles fit, and at 16 the right corner is dropped. At 4 a single middle tile
    // is drawn to end at the box's right edge, 104, so it starts at 96, outside the box.
    const std::pair<int, std::string> boxes[] = {{24, ".001122"}, {16, ".0011.."}, {4, "11....."}};
    for (const auto& [width, expected] : boxes) {
        graphics.DrawBox(100, 100, width, 8, 1);
        EXPECT_EQ(takeRow(96, 100, 7, 4), expected);
    }
    graphics.DrawBox(100, 100, 24, 0, 1);
    EXPECT_EQ(takeRow(100, 100, 1), ".");
}

TEST_F(GraphicsSetup, NumbersAreRightAlignedAndPadded) {
    // A minDigits of -1 means no padding, while 0 pads to ten digits: 5 becomes nine zeros and a
    // 5, 20 pixels wide.
    const struct {
        int value, minDigits, gap;
        std::string picture;
    } numbers[] = {{7, 2, 1, "00.777.."},
                   {0, -1, 0, "00"},
                   {172, 2, 0, "1177722"},
                   {5, 0, 0, std::string(18, '0') + "55"}};
    for (const auto& n : numbers) {
        const int width = graphics.GetImgNumberWidth(n.value, n.minDigits, n.gap, 1);
        graphics.DrawImgNumber(100, 0, n.value, n.minDigits, n.gap, 1);
        EXPECT_EQ(takeRow(100 - width, 0, width), n.picture);
    }
}

TEST_F(GraphicsSetup, LoadsItsPackagesOnceAndSurvivesTheirAbsence) {
    graphics.DrawBox(0, 0, 8, 8, 1);
    // The second box still appears with the assets gone, since the packages are in memory. Once
    // freed they cannot be loaded again, and drawing then leaves the screen alone.
    shell.hideAsset("box.pzx");
    shell.hideAsset("number.pzx");
    graphics.DrawBox(0, 8, 8, 8, 1);
    graphics.FreePzxGlobal();
    graphics.DrawBox(0, 16, 8, 8, 1);
    graphics.DrawImgNumber(2, 16, 1, -1, 0, 1);
    EXPECT_EQ(takeRow(0, 8, 1) + takeRow(0, 16, 1), "1.");
}

TEST_F(GraphicsSetup, InstallsOnlyTheOperationsThatTheGameUses) {
    std::string installed;
    for (int number = 0; number < kDrawOpCount; ++number) {
        const auto op = static_cast<enumDrawOP>(number);
        // An operation counts as installed only if its raw worker and both of its run workers are
        // there.
        installed +=
            installedRawWorker(op) && installedRunWorker(op, false) && installedRunWorker(op, true)
                ? 'x'
                : '.';
    }
    EXPECT_EQ(installed, "xxx....x..xxxx..xx..");
    EXPECT_TRUE(g_funcFadeOut16 && g_funcRGBBlend16);
}

TEST_F(GraphicsSetup, TheLightLevelIsAByteOfAtMost32) {
    shell.addAsset("lamp.raw", formats::Bytes(64 * 40));
    graphics.InitLight("lamp.raw");
    const auto whiteAt = [this](int level) {
        services.at(0, 0) = 0xFFFF;
        graphics.PrepareLight(level);
        graphics.light().ApplyLight(nullptr);
        return services.at(0, 0);
    };
    // The level is cut to a byte before it is limited: 300 becomes 44 and then 32, while 276
    // becomes 20.
    EXPECT_EQ(whiteAt(300), whiteAt(32));
    EXPECT_EQ(whiteAt(256 + 20), whiteAt(20));
    EXPECT_LT(whiteAt(20), whiteAt(32));
}

}  // namespace
