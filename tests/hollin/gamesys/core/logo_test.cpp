/*
 * Checks how long the logo stays, where it is drawn, and its intro effects, by passing time on the
 * shell and reading pixels. A tick draws first and then updates, and Update's answer tells whether
 * the logo goes on.
 */
#include "hollin/gamesys/logo.h"

#include <gtest/gtest.h>

#include "formats/pzf_writer.h"
#include "tests/hollin/gamesys/core/plain_sprites.h"
#include "tests/support/hollin/hollin_services.h"

namespace {

constexpr Pixel16 kRed = 0xF800;
constexpr Pixel16 kBlue = 0x001F;

// Opens the frame counter so that a test can jump into the intro, and counts sounds instead of
// playing them.
struct CountingLogo : CGsLogo {
    using CGsLogo::m_frame;
    void DoPlaySound() override { ++sounds; }
    int sounds = 0;
};

class Logo : public testing::Test {
protected:
    Logo() {
        formats::PzfFile frames;
        frames.add({{{0, -20, -20}}});
        frames.add({{{1, -20, -20}}});
        shell.addAsset("logo.pzx",
                       formats::writePackage(plainImages({{40, 40, kRed}, {40, 40, kBlue}}),
                                             formats::writePzf(frames)));
    }

    bool tick(int afterMs) {
        shell.passTime(afterMs);
        logo.Draw();
        return logo.Update();
    }

    support::HollinShell shell;
    support::HollinServices services{shell};
    CountingLogo logo;
};

TEST_F(Logo, ShowsCentredFor2600MsFromItsSecondFrame) {
    ASSERT_TRUE(logo.Initialize("logo.pzx"));
    EXPECT_TRUE(tick(0));
    // A picture 40 wide centred on 480 by 320 starts at 220, 140, so 219 is still background.
    EXPECT_EQ(services.at(220, 140), kRed);
    EXPECT_EQ(services.at(219, 140), 0xFFFF);
    // The 5000 ms before the second frame do not count. From there 2600 ms still show the logo and
    // 2601 end it.
    EXPECT_TRUE(tick(5000));
    EXPECT_TRUE(tick(2600));
    EXPECT_FALSE(tick(1));
    EXPECT_EQ(logo.sounds, 1);
}

// Without a package the logo does not run out: four ticks of 5000 ms each still ask to go on.
TEST_F(Logo, StaysWhiteWithoutItsPackage) {
    EXPECT_FALSE(logo.Initialize("missing.pzx"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(tick(5000));
    }
    EXPECT_EQ(services.at(240, 160), 0xFFFF);
}

TEST_F(Logo, TheIntroRevealsItsSecondPictureFromTheBottomAndFadesIt) {
    logo.Initialize("logo.pzx");
    logo.m_frame = 1;
    logo.Draw();
    // The second picture covers the lowest 17 of the 40 lines, from 163 to 179. The clip must be
    // the full screen again afterwards.
    EXPECT_EQ(services.at(240, 162), kRed);
    EXPECT_EQ(services.at(240, 163), kBlue);
    EXPECT_EQ(GcxGetMainScreenBuffer()->clip, makeRect(0, 0, 480, 320));

    logo.m_frame = 18;
    logo.Draw();
    // Blue has no red part, so the red channel measures the white that shows through: 31 * 13 / 16
    // = 25, give or take 2.
    EXPECT_NEAR(services.at(240, 160) >> 11, 31 * 13 / 16, 2) << "3/16 of blue over white";
}

}  // namespace
