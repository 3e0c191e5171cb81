/*
 * Checks sprites stored as run-length codes: hand-laid bytes are read through a manager, and files
 * built by the formats helpers must match those bytes or give the same pixels however they are
 * stored. The usual path is to add a file, name it to a manager, open the manager, load an image
 * by number and compare its pixels. Images that share the file's palette follow its colours at the
 * time of drawing, so a palette change shows without a reload.
 */
#include <stdexcept>

#include "hollin/gfx/blit/registry.h"
#include "hollin/gfx/blit/run_workers.h"
#include "hollin/gfx/image/palette/palette_switcher.h"
#include "hollin/gfx/image/zero/zero_pzd.h"
#include "tests/hollin/gfx/image/image_fixture.h"
#include "tests/support/heap_watch.h"
#include "tests/support/hollin/hollin_screen.h"

namespace {

using formats::Packing;
using RunLength = ImageFixture;

// clang-format off
const Bytes kPackageByHand = {
    'P', 'Z', 'X', 1,  16, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
    7,  1, 0,  1,                                          // type, one image, global palette
    3,  0x00, 0xF8,  0xE0, 0x07,  0x1F, 0x00,
    31, 0, 0, 0,                                           // index table
    3, 0,  2, 0,  9,  0, 0, 0,  17, 0, 0, 0,  0, 0, 0, 0,  // size, kept byte, plain, packed
    2, 0x80, 0, 1,  1, 0,  0xFE, 0xFF,
    2, 0,  1, 0x80, 2,  0xFE, 0xFF,
    0xFF, 0xFF,
};

/// Its zlib stream is one stored block.
const Bytes kPackedFileByHand = {
    'P', 'Z', 'D', 2,  8,  1, 0,  0,                       // type, one image, own palettes
    28, 0, 0, 0,  39, 0, 0, 0,                             // unpacked and packed size
    0x78, 0x01,  1, 28, 0, 0xE3, 0xFF,
    4, 0, 0, 0,                                            // index table
    1,  0x1F, 0x00,
    1, 0,  1, 0,  0,  0, 0, 0,  5, 0, 0, 0,  0, 0, 0, 0,
    1, 0x80, 0,  0xFF, 0xFF,
    0x08, 0xD8, 0x02, 0xAB,
};
// clang-format on

TEST_F(RunLength, ReadsAndWritesAPackageMadeByHand) {
    const Image image = load(open(GXPZDMGR_PM_PARAM_ZERO, kPackageByHand), 0);
    // The first row is 0x8002 with two index bytes, then 0x0001, then 0xFFFE: two coloured pixels,
    // one skipped, end of row. The top bit of a count thus tells stored pixels from skipped ones.
    ASSERT_EQ(pixelsOf(image), firstSprite());
    EXPECT_EQ(static_cast<CGxPZxZero&>(*image).GetKeptByte(), 9);
    // Run codes alone: 8 bytes for the first row, 7 for the second and 2 for the closing 0xFFFF.
    EXPECT_EQ(g_nHIZeroSize, 17u);

    // Cut down to one sprite, the writer's file must equal the hand-made bytes, not merely be
    // readable.
    formats::RunLengthPzd file = twoSprites();
    file.images.pop_back();
    file.images[0].keptByte = 9;
    EXPECT_EQ(formats::writePackage(formats::writePzd(file)), kPackageByHand);
}

TEST_F(RunLength, ReadsAPackedBodyMadeByHand) {
    const Manager manager = open(GXPZDMGR_PM_PARAM_ZERO, kPackedFileByHand);
    // The packed 39 bytes are 2 of zlib header, 5 of block header, 28 stored and 4 of checksum.
    // The index table counts from the start of the unpacked body, so the image is at 4.
    EXPECT_TRUE(manager->Open());
    EXPECT_EQ(pixelsOf(load(manager, 0)), Pixels{kBlue});
    EXPECT_EQ(manager->GetPalette16(), nullptr);
}

TEST_F(RunLength, EveryWayOfStoringGivesTheSamePixels) {
    formats::RunLengthPzd ownPalettes = twoSprites();
    ownPalettes.images[0].palette = std::exchange(ownPalettes.palette, {});
    // The second sprite still uses index 1, so entry 0 is only a filler.
    ownPalettes.images[1].palette = {0, kGreen};
    for (formats::RunLengthPzd file : {twoSprites(), ownPalettes}) {
        for (const Packing packing : {Packing::None, Packing::EachImage, Packing::WholeBody}) {
            file.packing = packing;
            addFile("alone", pzd(file));
            addFile("package", formats::writePackage(formats::writePzd(file)));
            for (const auto& [name, source] : {std::pair{"alone", GXPZX_SRC_FILESTREAM},
                                               {"package", GXPZX_SRC_FILESTREAM},
                                               {"alone", GXPZX_SRC_FILEMEMORY},
                                               {"package", GXPZX_SRC_RESOURCE}}) {
                SCOPED_TRACE(testing::Message() << name << source << static_cast<int>(packing));
                const auto manager = Manager::Adopt(GXPZDMGR_PM_PARAM_ZERO());
                ASSERT_TRUE(manager->SetSource(name, source) && manager->Open());
                // Loading the second image first means that a load cannot rely on reading straight
                // on.
                EXPECT_EQ(pixelsOf(load(manager, 1)), Pixels{kGreen});
                EXPECT_EQ(pixelsOf(load(manager, 0)), firstSprite());
            }
        }
    }
}

TEST_F(RunLength, AnotherTypeOrVersionFailsToOpen) {
    EXPECT_FALSE(prepare(GXPZDMGR_PM_PARAM_NORMAL, pzd(twoSprites()))->Open());
    EXPECT_FALSE(prepare(GXPZDMGR_PM_PARAM_ZERO, pzd(formats::EightBitPzd{}))->Open());
    const auto versionOne = []() -> CGxPZDMgr* { return new CGxZeroPZDMgr(1); };
    EXPECT_FALSE(prepare(versionOne, pzd(twoSprites()))->Open());
    EXPECT_TRUE(prepare(versionOne, kPackageByHand)->Open()) << "a part carries no version";
}

TEST_F(RunLength, GetPixelTellsWhyThereIsNoColour) {
    const auto image = makeRef<CGxPZxZero>();
    // The codes end after the first of three rows: skip one pixel, store index 200, end the row,
    // end the image.
    ASSERT_TRUE(image->Create(2, 3, {1, 0, 1, 0x80, 200, 0xFE, 0xFF, 0xFF, 0xFF}, 0, true));
    EXPECT_EQ(image->GetPixel(1, 0), GXPIXEL_NO_DATA);
    const Pixel16 colours[] = {kRed};
    image->SetPalette16(colours, 1);
    EXPECT_EQ(image->GetPixel(1, 0), 0) << "an index beyond the palette is black";
    EXPECT_EQ(image->GetPixel(0, 0), GXPIXEL_TRANSPARENT);
    // Rows 1 and 2 are within the height of 3 but have no codes, so they count as outside too.
    for (const auto& [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 1}, {0, 2}, {0, 3}}) {
        EXPECT_EQ(image->GetPixel(x, y), GXPIXEL_OUTSIDE) << x << ", " << y;
    }
}

TEST_F(RunLength, OneImageIsDrawnInTwoPalettesWithoutAllocating) {
    support::HollinScreen screen;
    screen.fill(1);
    SetZeroBlendFunc(DRAWOP_COPY, DrawOP_COPY_Compress_16, DrawOP_COPY_ClippingCompress_16);
    const Manager manager = open(GXPZDMGR_PM_PARAM_ZEROEFFECTEX, pzd(twoSprites()));
    const Image image = load(manager, 0);
    manager->Close();
    addFile(kMpl, formats::writeMpl(std::vector<formats::Palette565>{{10, 11, 12}, {20, 21, 22}}));
    CGxChangePaletteWRT kits;
    ASSERT_TRUE(kits.SetSource(kMpl, GXPZX_SRC_RESOURCE, manager.Get()));

    // Counting starts once everything is loaded and is read before the Pixels vectors below are
    // built, since those allocate.
    const support::AllocationCounter allocations;
    kits.ChangePalette(0);
    image->Draw(0, 0);
    kits.ChangePalette(1);
    image->BltFast(3, 0, 1, 1, 5, 5, DRAWOP_COPY, 0, nullptr);
    EXPECT_EQ(allocations.count(), 0u);

    // The end pointer is exclusive, so this covers x from 0 to 6. A value of 1 is the fill showing
    // through.
    EXPECT_EQ(Pixels(&screen.at(0, 0), &screen.at(7, 0)), (Pixels{10, 11, 1, 20, 21, 1, 1}));
    EXPECT_EQ(Pixels(&screen.at(0, 1), &screen.at(7, 1)), (Pixels{1, 1, 12, 1, 1, 22, 1}));
}

TEST_F(RunLength, WriterIndexesColoursAndRefusesWhatDoesNotFit) {
    formats::RunLengthPzd file{{kBlue}, {}};
    const Pixels colours = {kRed, formats::kTransparent, kBlue, kRed};
    file.images.push_back({formats::indexColours(4, 1, colours, file.palette)});
    EXPECT_EQ(file.palette, (formats::Palette565{kBlue, kRed}));
    EXPECT_EQ(file.images[0].image.pixels, (Pixels{1, formats::kTransparent, 0, 1}));

    // The file keeps the number of colours in one byte, so 256 cannot be written.
    file.palette.resize(256);
    EXPECT_THROW(pzd(file), std::invalid_argument);
    EXPECT_THROW(formats::encodeRuns({2, 1, {0}}), std::invalid_argument);
    EXPECT_THROW(formats::encodeRuns({1, 1, {256}}), std::invalid_argument);
}

}  // namespace
