/*
 * Checks the manager that loads sprite packages into numbered slots, and the palette changes of a
 * single resource. The test package holds one red pixel, so the colour on the screen tells which
 * palette is in force. Hiding an asset after loading shows whether a later call uses the memory or
 * the file.
 */
#include "hollin/gamesys/data/indexed_sprites.h"

#include <gtest/gtest.h>

#include "formats/mpl_writer.h"
#include "formats/pza_writer.h"
#include "formats/pzd_writer.h"
#include "formats/pzf_writer.h"
#include "tests/support/hollin/all_workers.h"
#include "tests/support/hollin/hollin_screen.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

class IndexedSprites : public testing::Test {
protected:
    static formats::Bytes redDot() {
        using namespace formats;
        PzfFile frames;
        PzaFile animations;
        animations.add(evenlyTimed({frames.add({{Part{0, 0, 0}}})}, 1));
        return writePackage(writePzd(RunLengthPzd{{0xF800}, {{{1, 1, {0}}}}}), writePzf(frames),
                            writePza(animations));
    }

    // Draws the first animation at the corner and reads its only pixel back.
    Pixel16 drawn(const CGsPzxResource& resource) {
        resource.package()->GetAni(0)->Draw(0, 0);
        return screen.at(0, 0);
    }

    support::HollinShell shell;
    support::HollinScreen screen;
    support::AllWorkers workers;
};

TEST_F(IndexedSprites, ASlotLoadsOnceAndAKeptOneOutlastsDelete) {
    shell.addAsset("img/007.pzx", redDot());
    // Without a list of names the path is the folder and the slot number in three digits, here
    // img/007.pzx.
    CGsPzxResourceMgr manager(8, "img/", nullptr);
    CGsPzxResource* resource = manager.Load(7, 0, true, true);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(drawn(*resource), 0xF800);

    shell.hideAsset("img/007.pzx");
    // The slot outlasts both calls, as the same pointer comes back although the file is hidden.
    // Destroy(true) does remove it, and the next load then fails.
    manager.Delete(7);
    manager.Destroy(false);
    EXPECT_EQ(manager.Load(7, 0, false, false), resource);
    manager.Destroy(true);
    EXPECT_EQ(manager.Load(7, 0, false, false), nullptr);
    // Eight slots are numbered 0 to 7, so 8 is out of range.
    EXPECT_EQ(manager.Load(8, 0, false, false), nullptr);
}

TEST_F(IndexedSprites, APaletteFileOfTheSameNameRecoloursThePackage) {
    const char* const names[] = {"dot", "a-name-that-is-far-too-long-to-fit"};
    shell.addAsset("dot.pzx", redDot());
    shell.addAsset("dot.mpl",
                   formats::writeMpl(std::vector<formats::Palette565>{{0x07E0}, {0x001F}}));
    CGsPzxResourceMgr manager(2, "", names);
    // Palette 1 is the second one in dot.mpl, which is found by the package's name; -1 goes back
    // to the package's own red.
    CGsPzxResource* resource = manager.Load(0, 1, false, true);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(drawn(*resource), 0x001F);
    EXPECT_TRUE(resource->ChangePal(-1, nullptr, true));
    EXPECT_EQ(drawn(*resource), 0xF800);
    // A name too long for the path gives an empty path, not a shortened one.
    EXPECT_STREQ(manager.GetPZXFilePath(1), "");

    CGsPzxResource plain;
    ASSERT_TRUE(plain.Load("dot.pzx", false, true));
    // A resource loaded without the manager knows no palette file, so a palette number alone fails
    // until the file is named.
    EXPECT_FALSE(plain.ChangePal(0, nullptr, true));
    EXPECT_TRUE(plain.ChangePal(0, "dot.mpl", true));
    EXPECT_EQ(drawn(plain), 0x07E0);
}

}  // namespace
