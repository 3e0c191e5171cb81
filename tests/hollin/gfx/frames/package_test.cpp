/*
 * Loads whole packages, their separate files and single items through the public loaders, and
 * compares what they draw with one known figure. The fixture writes the same images, frames and
 * animations both as one package and as three files, so every route can be held to the same
 * picture. Tests that change the fixture's data write the files again before loading. The rest
 * covers lists of animations, palettes, missing files, closed packages that serve from memory, and
 * two players sharing one image set.
 */
#include "formats/mpl_writer.h"
#include "hollin/gfx/image/palette/palette_switcher.h"
#include "tests/hollin/gfx/frames/sprite_scene.h"
#include "tests/support/heap_watch.h"

namespace {

using formats::Packing;
using formats::Part;

/// What animation 0 shows when it is drawn at (1, 1).
const Rows kFigure = {"abba", "c..c", "Z..c", "ZZba"};
// The second palette turns a, b and c into w, x and y. The 'Z' comes from a draw code, not from
// the palette, so it stays.
const Rows kFigureInSecondKit = {"wxxw", "y..y", "Z..y", "ZZxw"};

class Package : public SpriteScene {
protected:
    Package() {
        const Part corner{0, -2, -2};
        // Frame 0 is the single pixel 'd'. Frame 1 builds the figure from four copies of image 0,
        // mirrored into the corners around the origin; the lower left one is also drawn in 'Z'.
        m_frames.add({{Part{1}}});
        m_frames.add({{corner, Part{0, 0, -2}.flippedLeftRight(),
                       Part{0, -2, 0}.flippedUpDown().with(DRAWCODE_RGB, 'Z'),
                       Part{0, 0, 0}.flippedLeftRight().flippedUpDown()},
                      {{-2, -2, 4, 4}}});
        // Animation 0 shows frame 1 for 2 ticks, shifted by (1, 1), and then frame 0.
        m_animations.add({{1, 2, 1, 1}, {0, 2}});
        m_animations.add({{0}});
        addFiles();
        addFile("kits.mpl", formats::writeMpl(std::vector<formats::Palette565>{
                                {'p', 'q', 'r', 's'}, {'w', 'x', 'y', 'z'}}));
    }

    // Must run again after a change to the images, frames or animations, because the loaders read
    // the written files and not these members.
    void addFiles() {
        addFile("hero.pzx",
                writePackage(writePzd(m_images), writePzf(m_frames), writePza(m_animations)));
        addFile("hero.pzd", writePzd(m_images));
        addFile("hero.pzf", writePzf(m_frames));
        addFile("hero.pza", writePza(m_animations));
    }

    // A null animation draws nothing, so it fails the comparison of pictures instead of crashing
    // the test.
    Rows pictureOf(CGxPZxAni* ani) {
        if (ani) {
            CGxPZxAni(ani, true).Draw(1, 1);
        }
        return takePicture(4, 4);
    }

    // Drawing at (2, 2) puts frame 1 where animation 0 puts it: the animation is drawn at (1, 1)
    // and its first entry adds (1, 1).
    Rows pictureOf(CGxPZxFrame* frame) {
        if (frame) {
            frame->Draw(2, 2);
        }
        return takePicture(4, 4);
    }

    formats::RunLengthPzd m_images = imagesOf({{"ab", "c."}, {"d"}});
    formats::PzfFile m_frames;
    formats::PzaFile m_animations;
};

TEST_F(Package, PlainAndCompressedPackagesDrawTheSamePixels) {
    for (const Packing packing : {Packing::None, Packing::EachImage, Packing::WholeBody}) {
        m_images.packing = packing;
        m_frames.compressed = m_animations.compressed = packing != Packing::None;
        addFiles();
        for (const bool asset : {true, false}) {
            const auto package = held(GsLoadPzx("hero.pzx", asset));
            ASSERT_TRUE(package);
            EXPECT_EQ(pictureOf(package->GetAni(0)), kFigure);
        }
    }
}

TEST_F(Package, ALoadedPackageIsClosedAndServesFromItsTables) {
    const auto package = held(GsLoadPzx("hero.pzx", true, true, 3));
    EXPECT_FALSE(package->IsOpen() || package->GetPZDMgr()->IsOpen() ||
                 package->GetPZFMgr()->IsOpen() || package->GetPZAMgr()->IsOpen());
    // The 3 passed to the loader limits the image numbers kept for a frame. The figure has four
    // parts, so the one at index 3 causes the single message, yet the figure is still drawn whole
    // below.
    EXPECT_THAT(m_log, testing::ElementsAre(testing::HasSubstr("GetImageIndex( 3(3) )")));
    EXPECT_EQ(package->GetPZAMgr()->GetContainer()->GetAniFrameIndex(0, 0), 1);

    CGxPZxAni* ani = package->LoadAni(1);
    // The table does not count as an owner: loading raises the count from 0 to 1, and the release
    // takes it back to 0 with the animation still in the table.
    EXPECT_EQ(ani->GetRefCount(), 1);
    package->GetPZAMgr()->ReleaseAni(&ani);
    ani = package->GetAni(1);
    ASSERT_NE(ani, nullptr);
    package->GetPZAMgr()->ReleaseAni(&ani);
    // GetAni added no reference, so the second release removed the animation, and a closed package
    // cannot decode it again.
    EXPECT_EQ(package->LoadAni(1), nullptr);

    EXPECT_EQ(GsLoadPzxPart(package.Get(), GXPZX_TYPE_PZF, package->GetFrameCount()), nullptr);
    // Cut to 16 bits, 0x10000 would become 0 and wrongly find the first image.
    EXPECT_EQ(GsLoadPzxPart(package.Get(), GXPZX_TYPE_PZD, 0x10000), nullptr);
    EXPECT_TRUE(package->SetSource("other", GXPZX_SRC_RESOURCE | 0x00500000));
    EXPECT_EQ(pictureOf(package->GetAni(0)), kFigure);
}

TEST_F(Package, OnlyTheImagesAreEssential) {
    addFile("stills.pzx", writePackage(writePzd(m_images)));
    const auto stills = held(GsLoadPzx("stills.pzx"));
    ASSERT_TRUE(stills);
    EXPECT_NE(stills->GetImage(1), nullptr);
    EXPECT_EQ(stills->GetPZAMgr(), nullptr);
    EXPECT_EQ(stills->LoadFrame(0), nullptr);
    EXPECT_EQ(stills->LoadAni(0), nullptr);

    // This file exists but holds only frames, so it is refused as a package, just as a missing one
    // is.
    EXPECT_EQ(GsLoadPzx("hero.pzf"), nullptr);
    EXPECT_EQ(GsLoadPzx("missing.pzx"), nullptr);
    EXPECT_EQ(GsLoadPzxPal("hero.pzx", "missing.mpl", 0), nullptr);
    EXPECT_EQ(GsLoadPza("missing.pza", true, false), nullptr);
    EXPECT_EQ(GsLoadPzf("hero.pzf", "missing.pzd", nullptr, true, -1), nullptr);
    EXPECT_EQ(GsLoadPzf("missing.pzf", "hero.pzd", nullptr, true, -1), nullptr);
}

TEST_F(Package, EveryLoaderAppliesTheChosenPalette) {
    for (const int palette : {kOwnPalette, 1}) {
        const Rows& expected = palette == kOwnPalette ? kFigure : kFigureInSecondKit;
        // The package is a temporary that lives to the end of the statement, long enough for its
        // animation to be drawn.
        EXPECT_EQ(pictureOf(held(GsLoadPzxPal("hero.pzx", "kits.mpl", palette))->GetAni(0)),
                  expected);
        const auto frames = held(GsLoadPzf("hero.pzf", "hero.pzd", "kits.mpl", false, palette));
        EXPECT_EQ(pictureOf(frames->GetFrame(1)), expected);
        const auto item =
            held(GsLoadPzxPartMPL("hero.pzx", "kits.mpl", GXPZX_TYPE_PZF, 1, true, palette));
        EXPECT_EQ(pictureOf(dynamic_cast<CGxPZxFrame*>(item.Get())), expected);
    }
}

TEST_F(Package, ASingleItemSurvivesItsPackage) {
    const auto ani = held(GsLoadPzxPart("hero.pzx", GXPZX_TYPE_PZA, 0, true));
    // The loader returns a base type. A wrong type gives a null pointer here and an empty picture,
    // while the reference cast for the image below would throw.
    EXPECT_EQ(pictureOf(dynamic_cast<CGxPZxAni*>(ani.Get())), kFigure);
    const auto image = held(GsLoadPzxPart("hero.pzx", GXPZX_TYPE_PZD, 1, false));
    EXPECT_EQ(dynamic_cast<CGxPZxBitmap&>(*image).GetPixel(0, 0), 'd');
    EXPECT_EQ(GsLoadPzxPart("missing.pzx", GXPZX_TYPE_PZD, 0, true), nullptr);
}

TEST_F(Package, ListedAnimationsLoadWithOnlyTheirFrames) {
    const int none[] = {kEndOfAniList};
    const int second[] = {1, kEndOfAniList};
    const int all[] = {0, 1, 2, kEndOfAniList};
    EXPECT_EQ(GsLoadPzaPart(none, "hero.pza", true, true), nullptr);
    // The file has two animations, so number 2 makes the whole request fail, as an empty list
    // does.
    EXPECT_EQ(GsLoadPzaPart(all, "hero.pza", true, true), nullptr);

    const auto animations = held(GsLoadPzaPart(second, "hero.pza", true, true));
    EXPECT_EQ(animations->GetAni(0), nullptr);
    EXPECT_EQ(animations->GetAni(1)->GetRefCount(), 0);
    // The list names all animations, but only number 1 was loaded and it uses frame 0 alone, so
    // frame 1 stays out. The unknown number 2 does no harm here.
    const auto frames = held(
        GsLoadPzfPart(animations->GetPZAMgr(), all, "hero.pzf", "hero.pzd", nullptr, true, -1));
    EXPECT_EQ(frames->GetFrame(0)->GetRefCount(), 0);
    EXPECT_EQ(frames->GetFrame(1), nullptr);
    EXPECT_TRUE(frames->IsOpen());
}

TEST_F(Package, PartsMayComeFromSeveralImageFiles) {
    m_frames.severalImageFiles = true;
    // The last number of a part chooses its image file. There is no file 2, so the third part has
    // no image: it draws nothing and adds nothing to the frame's rectangle.
    m_frames.at(1).parts = {{1, -2, -2, {}, 0}, {0, -1, -2, {}, 1}, {0, 0, -2, {}, 2}};
    addFiles();
    addFile("hats.pzd", writePzd(imagesOf({{"b"}})));

    CGxPZxMgr package;
    package.SetParameter(GXPZD_TYPE_ZERO, GXPZDMGR_PM_PARAM_ZERO, GXPZFMGR_PM_PARAM_PZDPACKAGE);
    // The order of adding gives the files their numbers, hero.pzd 0 and hats.pzd 1, which the
    // parts above rely on.
    for (const char* name : {"hero.pzd", "hats.pzd"}) {
        CGxPZDMgr* images = GXPZDMGR_PM_PARAM_ZERO();
        images->SetSource(name, GXPZX_SRC_RESOURCE);
        package.SetPZDPackageSource(images);
    }
    package.SetSource("hero.pzf", GXPZX_SRC_RESOURCE | GXPZX_PART_PZF);
    package.SetSource("hero.pza", GXPZX_SRC_RESOURCE | GXPZX_PART_PZA);
    ASSERT_TRUE(package.Open());
    package.LoadAniAll();
    package.Close();
    EXPECT_EQ(pictureOf(package.GetAni(0)), (Rows{"db..", "....", "....", "...."}));
    EXPECT_EQ(package.GetFrame(1)->rect(), makeRect(-2, -2, 2, 1));
}

TEST_F(Package, TwoPlayersOfOneImageSetWearDifferentKitsWithoutAllocating) {
    const auto animations = held(GsLoadPza("hero.pza", true, true));
    const auto images = open(GXPZDMGR_PM_PARAM_ZEROEFFECTEX(), writePzd(m_images));
    const auto frames = open(GXPZFMGR_PM_PARAM_ZEROEFFECTEX(), writePzf(m_frames));
    // Must come before the load: once the files are closed, ChangeModuleAll has only the kept
    // image numbers to go by.
    frames->GetContainer()->SetKeepIndexes(true);
    frames->LoadFrameAll(images.Get());
    frames->Close();
    images->Close();
    CGxChangePaletteWRT kits;
    ASSERT_TRUE(kits.SetSource("kits.mpl", GXPZX_SRC_RESOURCE, images.Get()));
    tagAniClip clips[2];
    CGxPZxAni& ani = *animations->GetAni(0);

    // Counting starts here, so loading, opening and the palette source above may allocate, but
    // nothing in the loop may.
    const support::AllocationCounter allocations;
    for (const int player : {0, 1}) {
        ani.DeleteAniClip(&clips[player]);
        ani.Play(true);
        ani.DoPlay();
        animations->GetPZAMgr()->ChangeAniFrameAll(frames.Get());
        frames->ChangeModuleAll(images.Get());
        // The palette is changed in the images both players share, so each player must be drawn
        // before the next change.
        kits.ChangePalette(player);
        // The figure is 4 wide, so steps of 5 leave one empty column between the players.
        ani.Draw(1 + 5 * player, 1);
        // Drawn at y = 100, below the four rows compared, this only brings the flipped path into
        // the allocation count.
        ani.Draw(0, 100, DRAWOP_FLIP, FLIP_LEFT_RIGHT);
    }
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(takePicture(9, 4), (Rows{"pqqp.wxxw", "r..r.y..y", "Z..r.Z..y", "ZZqp.ZZxw"}));
}

}  // namespace
