/*
 * Checks palette files, the palettes that managers take from them and the switching of colours on
 * images already loaded. The parser is first held to bytes written by hand; later tests use files
 * from the writer. Most then read one pixel, which shows palette entry 1 and so tells which
 * palette is in use. A number chosen on a container affects images made afterwards, whereas the
 * switcher changes the palette that loaded images share.
 */
#include <algorithm>
#include <iterator>
#include <numeric>

#include "hollin/gfx/image/palette/mpl.h"
#include "hollin/gfx/image/palette/palette_switcher.h"
#include "tests/hollin/gfx/image/image_fixture.h"

namespace {

class Palettes : public ImageFixture {
protected:
    // Gives m_mpl a new source on each call, so a test can parse several files in turn.
    CGxMPLParser& parse(const Bytes& file) {
        addFile(kMpl, file);
        EXPECT_TRUE(m_mpl.SetSource(kMpl, GXPZX_SRC_FILESTREAM) && m_mpl.Open());
        return *m_mpl.GetParser();
    }

    /// Entry 1, which the second sprite shows, is 11, 21 and 101; the last has 256 colours.
    static Bytes kits() {
        formats::Palette565 full(256);
        std::iota(full.begin(), full.end(), 100);
        return formats::writeMpl(std::vector<formats::Palette565>{{10, 11}, {20, 21}, full});
    }
    // Full RGB colours, which managers of 16-bit images cannot use.
    static Bytes rgbKits() {
        return formats::writeMpl(std::vector<formats::RgbPalette>{{{1, 2, 3}, {4, 5, 6}}});
    }
    static int colourOf(const Image& image) { return image->GetPixel(0, 0); }

    CGxMPL m_mpl;
};

TEST_F(Palettes, ReadsAndWritesWholePalettesMadeByHand) {
    // The kind, the count and two offsets take 10 bytes, so the first palette starts at 10 and,
    // with its count and one colour, ends before 13. Colours have their low byte first: 0xF800 is
    // 0, 0xF8.
    const Bytes file = {0x30, 2, 10, 0, 0, 0, 13, 0, 0, 0, 1, 0x1F, 0, 2, 0, 0xF8, 0xE0, 7};
    CGxMPLParser& parser = parse(file);
    EXPECT_EQ(m_mpl.GetTotalContentsCount(), 2);
    EXPECT_EQ(parser.GetChangeAllPalette(1)->colours, (Bytes{0, 0xF8, 0xE0, 7}));
    EXPECT_FALSE(parser.GetChangeAllPalette(2));
    EXPECT_FALSE(parser.GetChangeAllPalette(-1));
    // A file of whole palettes has no sets to look in.
    EXPECT_FALSE(parser.GetChangePalette(0, 0));
    EXPECT_EQ(formats::writeMpl(std::vector<formats::Palette565>{{kBlue}, {kRed, kGreen}}), file);
}

// The first palette of each set is filled with nines, so a parser that steps over it by the wrong
// length returns nines instead of the expected colours. In the last layout four more bytes, the
// eights, follow each palette and have to be skipped too.
TEST_F(Palettes, ReadsSetsOfEveryLayoutMadeByHand) {
    const struct {
        uint8_t kind;
        Bytes subPalettes;  ///< Two of one colour each.
        Bytes colours;
        Bytes map;
    } cases[] = {
        {0x00, {1, 9, 9, 9, 1, 1, 2, 3}, {1, 2, 3}, {}},
        {0x40, {1, 9, 9, 1, 1, 2}, {1, 2}, {}},
        {0x10, {1, 9, 9, 9, 9, 1, 7, 1, 2, 3}, {1, 2, 3}, {7}},
        {0xA0, {1, 9, 9, 9, 9, 1, 7, 1, 2, 3}, {1, 2, 3}, {7}},
        {0x51, {1, 9, 9, 9, 8, 8, 8, 8, 1, 7, 1, 2, 8, 8, 8, 8}, {1, 2}, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.kind});
        // Image 261 is listed twice; its second set is empty.
        Bytes file = {c.kind, 2, 0, 5, 1, 5, 1, 16, 0, 0, 0, 15, 0, 0, 0, 0, 2};
        // The table of offsets ends at byte 15. Offset 15 leads to the count 0 of the empty set,
        // and offset 16 to the count 2, which the palettes added here follow.
        std::copy(c.subPalettes.begin(), c.subPalettes.end(), std::back_inserter(file));
        CGxMPLParser& parser = parse(file);
        const ChangePalettePtr change = parser.GetChangePalette(261, 1);
        ASSERT_TRUE(change);
        EXPECT_EQ(change->colours, c.colours);
        EXPECT_EQ(change->map, c.map);
        // Number 2 is past the two palettes and gives an object without colours, not null.
        EXPECT_EQ(parser.GetChangePalette(261, 2)->colours, Bytes());
        // 5 is the low byte of 261, so this would succeed if image numbers were compared by one
        // byte only.
        EXPECT_FALSE(parser.GetChangePalette(5, 0));
        EXPECT_FALSE(parser.GetChangeAllPalette(0));
    }
}

// A palette that has colours refuses new ones until DeletePalette, which may be called twice. A
// copy has its own colours, so changing entry 1 of the original leaves the copy blue.
TEST_F(Palettes, PaletteTakesColoursOnlyWhileEmpty) {
    const Pixel16 colours[] = {kRed, kBlue};
    CGxPalette16 palette(colours, 2);
    const CGxPalette16 copy(palette);
    const CGxPalette16 black(256);
    EXPECT_FALSE(palette.SetPalette(black.GetTable()));
    EXPECT_FALSE(palette.CopyPalette(&black));
    palette.GetColours()[1] = kGreen;
    EXPECT_EQ(copy.GetColours()[1], kBlue);

    palette.DeletePalette();
    palette.DeletePalette();
    EXPECT_FALSE(palette.CopyPalette(colours, 0));
    EXPECT_TRUE(palette.SetPalette(black.GetTable()));
    EXPECT_EQ(palette.GetCount(), 256);
}

// All five images are kept and read only at the end, so a selection that also recoloured earlier
// images would show. Number 3 is past the last palette and, after 2, leaves the colours of 2 in
// use.
TEST_F(Palettes, SelectionReachesOnlyLaterImages) {
    for (const auto factory : {GXPZDMGR_PM_PARAM_ZEROPAL, GXPZDMGR_PM_PARAM_ZEROEFFECTEX}) {
        const Manager manager = open(factory, pzd(twoSprites()), kits());
        std::vector<Image> images;
        for (const int number : {kOwnPalette, 0, 2, 3, kOwnPalette}) {
            manager->GetContainer()->SetMPLPalette(number);
            // Asks the container directly, because the manager would return the image it has
            // already cached.
            images.push_back(Image::Adopt(manager->GetContainer()->GetBitmap(1)));
            EXPECT_EQ(manager->GetPalette16()->GetCount(), number >= 2 ? 256 : number == 0 ? 2 : 3);
        }
        Pixels colours;
        std::transform(images.begin(), images.end(), std::back_inserter(colours), colourOf);
        EXPECT_EQ(colours, (Pixels{kGreen, 11, 101, 101, kGreen}));

        // An MPL of RGB colours does not stop the manager from opening, but selecting from it
        // changes nothing.
        const Manager mismatched = open(factory, pzd(twoSprites()), rgbKits());
        mismatched->GetContainer()->SetMPLPalette(0);
        EXPECT_EQ(colourOf(load(mismatched, 1)), kGreen);
    }
}

// Without an MPL only the first manager here is expected to fail. An effect manager may do
// without, yet it does not open with one that is cut short, and a plain manager refuses to be
// given any.
TEST_F(Palettes, OnlyThePaletteManagersInsistOnAnMpl) {
    EXPECT_FALSE(prepare(GXPZDMGR_PM_PARAM_ZEROPAL, pzd(twoSprites()))->Open());
    EXPECT_FALSE(prepare(GXPZDMGR_PM_PARAM_ZEROEFFECT, pzd(twoSprites()), {0x30})->Open());
    EXPECT_FALSE(open(GXPZDMGR_PM_PARAM_ZERO, pzd(twoSprites()))->SetMPLSource(kMpl, 0));

    const Manager manager = open(GXPZDMGR_PM_PARAM_ZEROPAL, pzd(twoSprites()), kits());
    EXPECT_FALSE(manager->SetMPLResource(nullptr));
    ASSERT_TRUE(manager->SetMPLSource(kMpl, GXPZX_SRC_RESOURCE));
    manager->GetContainer()->SetMPLPalette(0);
    EXPECT_EQ(colourOf(load(manager, 1)), kGreen) << "a new MPL counts from the next Open";
}

TEST_F(Palettes, SwitcherRecoloursLoadedImagesAndRestoresThem) {
    const Manager manager = open(GXPZDMGR_PM_PARAM_ZERO, pzd(twoSprites()));
    const Image image = load(manager, 1);
    addFile(kMpl, kits());
    CGxChangePaletteWRT switcher;
    // With no source set yet, both calls must simply do nothing.
    switcher.ChangePalette(0);
    switcher.Delete();
    ASSERT_TRUE(switcher.SetSource(kMpl, GXPZX_SRC_RESOURCE, manager.Get()));
    // Three palettes from the file and the images' own.
    EXPECT_EQ(switcher.GetEntryCount(), 4);
    // The order matters: 3 and -2 name no palette and must leave the colours of 2, the step before
    // them.
    for (const auto& [number, colour] :
         {std::pair{2, 101}, {3, 101}, {-2, 101}, {kOwnPalette, kGreen}, {1, 21}}) {
        switcher.ChangePalette(number);
        EXPECT_EQ(colourOf(image), colour) << number;
    }
    // Palette 1 is still showing at this point. The switcher must not take its colour 21 for the
    // original, or Delete would restore that instead of green.
    ASSERT_TRUE(switcher.SetSource(kMpl, GXPZX_SRC_RESOURCE, manager.Get()));
    switcher.ChangePalette(0);
    switcher.Delete();
    EXPECT_EQ(colourOf(image), kGreen);
}

TEST_F(Palettes, SwitcherAndItsColoursMayOutliveEachOther) {
    CGxPalette16 borrower;
    {
        CGxChangePaletteWRT switcher;
        addFile(kMpl, kits());
        // The manager is a temporary and is gone after this statement, so the switcher has to keep
        // the target palette alive by itself.
        ASSERT_TRUE(switcher.SetSource(kMpl, GXPZX_SRC_RESOURCE,
                                       open(GXPZDMGR_PM_PARAM_ZERO, pzd(twoSprites())).Get()));
        switcher.ChangePalette(0);
        EXPECT_EQ(switcher.GetTarget()->GetColours()[1], 11);
        // The borrower has to keep these colours when the switcher goes at the end of the block.
        borrower.SetPalette(switcher.GetColours(1));
    }
    EXPECT_EQ(borrower.GetColours()[1], 21);
}

TEST_F(Palettes, UnsuitableFileLeavesTheImagesAlone) {
    const Manager manager = open(GXPZDMGR_PM_PARAM_ZERO, pzd(twoSprites()));
    const Image image = load(manager, 1);
    // No bytes at all, a file of no palettes, and colours of the wrong kind.
    for (const Bytes& file : {Bytes(), Bytes{0x30, 0}, rgbKits()}) {
        addFile(kMpl, file);
        EXPECT_FALSE(CGxChangePaletteWRT().SetSource(kMpl, GXPZX_SRC_RESOURCE, manager.Get()));
        EXPECT_FALSE(CGxMPL::ChangePalette(kMpl, GXPZX_SRC_RESOURCE, manager.Get(), 0));
    }
    addFile(kMpl, kits());
    // The file has palettes 0 to 2, so 3 is refused and not replaced by the last one.
    EXPECT_FALSE(CGxMPL::ChangePalette(kMpl, GXPZX_SRC_RESOURCE, manager.Get(), 3));
    const Manager eightBit = open(GXPZDMGR_PM_PARAM_NORMAL, pzd(formats::EightBitPzd{}));
    EXPECT_FALSE(CGxMPL::ChangePalette(kMpl, GXPZX_SRC_RESOURCE, eightBit.Get(), 0));
    EXPECT_FALSE(CGxChangePaletteWRT().SetSource(kMpl, GXPZX_SRC_RESOURCE, eightBit.Get()));
    EXPECT_EQ(colourOf(image), kGreen);

    // The same call with a valid number succeeds, so the refusals above were due to their
    // arguments.
    EXPECT_TRUE(CGxMPL::ChangePalette(kMpl, GXPZX_SRC_RESOURCE, manager.Get(), 1));
    EXPECT_EQ(colourOf(image), 21);
}

}  // namespace
