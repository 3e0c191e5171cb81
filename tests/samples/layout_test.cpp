/*
 * Builds small layout texts into packages in a temporary folder, then either loads the result with
 * the game's own loader or checks the error message. The good case follows one package from text
 * through the built file to pixels on a 16-bit screen. The bad cases check that the message names
 * the file and the line.
 */
#include <gmock/gmock.h>

#include "hollin/gfx/package/loaders.h"
#include "samples/hollin/sprites/layout_packages.h"
#include "tests/support/hollin/all_workers.h"
#include "tests/support/hollin/hollin_screen.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Layout : public testing::Test {
protected:
    void build(const std::string& text) {
        support::writeText(root / "names.h",
                           "enum {\n    FIRST = 2,  // Two.\n    AREA = FIRST + 1,\n};");
        support::writeText(root / "samples/game/art/test.layout",
                           "package t.pzx\nnames names.h\n" + text);
        samples::buildLayoutPackages({root / "samples/game", root / "data", root / "tables"});
    }

    support::TemporaryFolder root;
};

TEST_F(Layout, FramesLoadInTheGameWithTheirBoxesLayersAndAnimations) {
    // The loop calls the macro with $paint_index 0 and 1, which makes frames 2 and 3; frame 3 is
    // the blue one. Its box height (1+2)*2 comes out as 6.
    build(R"(
        macro swatch number paint
          frame $number
            box AREA -4 2 10 (1+2)*2
            touch 0 @AREA
            rect @AREA colour=$paint
            layer blend 8
            rect 0 2 2 2 colour=000000
        end
        each paint FF0000 0000FF
          swatch FIRST+$paint_index $paint
        end
        image 0 7 5
        animation 1
          show FIRST ticks=3
          show FIRST+1 x=20
    )");
    support::HollinShell shell;
    support::HollinScreen screen;
    // Has to be alive while the frame is drawn, since drawing goes through the workers that it
    // installs.
    const support::AllWorkers workers;
    shell.addAsset("t.pzx", support::readBytes(root / "data/t.pzx"));
    const auto package = Ref<CGxPZxMgr>::Adopt(GsLoadPzx("t.pzx"));
    ASSERT_TRUE(package);

    EXPECT_EQ(package->GetImage(0)->GetWidth(), 7);
    EXPECT_EQ(package->GetFrame(3)->GetBoundingBox(BOX_LIST_DAMAGE, 0), makeRect(-4, 2, 10, 6));
    EXPECT_EQ(package->GetAni(1)->entry(1)->x, 20);
    package->GetFrame(3)->Draw(100, 100);
    // Drawn at 100, the box from x = -4 starts at 96, so 95 stays empty. Pure blue is 0x001F in
    // 565; under the black square blended at 8 sixteenths, 31 becomes 15, or 0x000F.
    EXPECT_EQ(screen.at(96, 102), 0x001F);
    EXPECT_EQ(screen.at(100, 102), 0x000F);
    EXPECT_EQ(screen.at(95, 102), 0);
}

TEST_F(Layout, AMistakeIsReportedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"frame SECOND\n", "test.layout:3: \"SECOND\""},
        {"frame 1\nblob 0 0 1 1\n", "test.layout:4: unknown command"},
        {"frame 1\nrect 0 0 1 1 colour=mauve\n", "test.layout:4: \"mauve\""},
        {"frame 2\nframe FIRST\n", "test.layout:4: t.pzx has this frame already"},
        {"for n 0 1\n", "test.layout:3: this block has no"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { build(bad.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
}

}  // namespace
