// The handset decodes no images, so 8-bit images are followed as far as their DIBs.
#include "hollin/gfx/image/effect/effect_pzd.h"
#include "hollin/gfx/image/region/region_pzd.h"
#include "tests/hollin/gfx/image/image_fixture.h"

namespace {

using formats::EightBitPzd;
using formats::Rgb;
using RgbSets = std::vector<formats::PaletteSet<Rgb>>;

// Reads DIBs back as plain rows and palette bytes, so that the tests can compare them with
// literals.
class EightBit : public ImageFixture {
protected:
    // Six different indexes, so any turn or flip of the picture can be told from the others.
    static formats::IndexedImage picture() { return {3, 2, {1, 2, 3, 4, 5, 6}}; }
    static formats::RgbPalette twoColours() { return {{1, 2, 3}, {4, 5, 6}}; }

    // Makes a new DIB of image 0 on each call. With codes given, the DIB must exist, because it is
    // dereferenced to apply them; without codes a null result is passed on to the caller.
    static std::unique_ptr<CGxPZxDIB8> dibOf(const Manager& manager, const Bytes& codes = {}) {
        std::unique_ptr<CGxPZxDIB8> dib = manager->GetContainer()->GetDIB8(0);
        if (!codes.empty()) {
            apply(manager, *dib, codes, nullptr, -1);
        }
        return dib;
    }

    // The manager must come from a factory whose container is a CGxEffectPZD, as the cast is not
    // checked. The effect only points into codes, which must live through the call. Codes before
    // the index first turn the pixels but leave the offset alone; -1 lets them all count.
    static void apply(const Manager& manager, CGxPZxDIB8& dib, const Bytes& codes, TGXPOINT* offset,
                      int first) {
        const tagEffect effect{codes.data(), static_cast<uint16_t>(codes.size())};
        static_cast<CGxEffectPZD*>(manager->GetContainer())
            ->ApplyEffect(&dib, 0, &effect, offset ? &offset->x : nullptr,
                          offset ? &offset->y : nullptr, first);
    }

    /// The top row first.
    static std::vector<Bytes> rowsOf(const CGxPZxDIB8& dib) {
        // A DIB keeps its bottom row first and pads each row to the stride. For 3 x 2 pixels the
        // stride is 4, so the row at byte 4 is read first and then the one at byte 0, three bytes
        // from each.
        int w = 0;
        int h = 0;
        dib.InfoImageSize(w, h);
        std::vector<Bytes> rows;
        while (h-- > 0) {
            const uint8_t* row = dib.InfoImagePos() + h * CGcxDIB8::strideOf(w);
            rows.emplace_back(row, row + w);
        }
        return rows;
    }

    // The pixels follow the palette directly, so the bytes between the two pointers are the whole
    // palette: four per colour, in the order blue, green, red, 0.
    static Bytes quadsOf(const CGxPZxDIB8& dib) {
        return {dib.GetPalettePtr(), dib.InfoImagePos()};
    }
};

TEST_F(EightBit, FileMadeByHandBecomesThisBmp) {
    // clang-format off
    const Bytes file = {
        'P', 'Z', 'D', 2,  0,  1, 0,  0x01,
        2,  1, 2, 3,  4, 5, 6,                         // global palette
        19, 0, 0, 0,                                   // index table
        1,  1,                                         // the image uses global entry 1
        0, 0, 0, 0,  3, 0,  2, 0,  4, 5, 6, 0,  1, 2, 3, 0,
    };
    // The sizes follow from the parts: 14 bytes of file header, 40 of info header and 4 for one
    // colour put the pixels at 58, and two rows of 4 bytes end the file at 66. The colour 4, 5, 6
    // turns into 6, 5, 4, 0, while the pixel rows are copied as they stand, already padded and
    // bottom row first.
    const Bytes bmp = {
        'B', 'M',  66, 0, 0, 0,  0, 0, 0, 0,  58, 0, 0, 0,
        40, 0, 0, 0,  3, 0, 0, 0,  2, 0, 0, 0,  1, 0,  8, 0,  0, 0, 0, 0,  8, 0, 0, 0,
        0, 0, 0, 0,  0, 0, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,
        6, 5, 4, 0,
        4, 5, 6, 0,  1, 2, 3, 0,
    };
    // clang-format on
    const Manager manager = open(GXPZDMGR_PM_PARAM_NORMAL, file);
    const auto dib = dibOf(manager);
    EXPECT_EQ(Bytes(dib->GetImage(), dib->GetImage() + dib->GetFileSize()), bmp);
    EXPECT_EQ(dib->FindTransparentColorIndex(), CGcxDIB8::kNoColor);
    EXPECT_FALSE(load(manager, 0));
    // Holds the writer to the same bytes, so that the tests which build their files with it rest
    // on a layout spelled out by hand.
    EXPECT_EQ(pzd(EightBitPzd{twoColours(), {{picture(), {}, {1}}}}), file);
}

// The colours 1, 2, 3 and 4, 5, 6 come from the image itself, from the global palette, or from a
// list of global entries. In the last case the list {2, 0} picks entry 2 first and then entry 0,
// which restores the usual order and skips the unused entry 1.
TEST_F(EightBit, EveryPaletteArrangementGivesTheSameImage) {
    constexpr size_t kFlagsAt = 7;
    const EightBitPzd own{{}, {{picture(), twoColours()}}, formats::Packing::EachImage};
    const EightBitPzd global{twoColours(), {{picture()}}};
    const EightBitPzd listed{{{4, 5, 6}, {}, {1, 2, 3}}, {{picture(), {}, {2, 0}}}};
    for (const auto& [contents, flags] :
         {std::pair{own, 0x40}, {own, 0x41}, {global, 0x11}, {global, 0x51}, {listed, 0x01}}) {
        SCOPED_TRACE(flags);
        Bytes file = pzd(contents);
        // Overwrites the writer's flags, so the same contents are read under two values, such as
        // 0x40 and 0x41, and must give the same image.
        file[kFlagsAt] = static_cast<uint8_t>(flags);
        const auto dib = dibOf(open(GXPZDMGR_PM_PARAM_NORMAL, file));
        ASSERT_TRUE(dib);
        EXPECT_EQ(rowsOf(*dib), (std::vector<Bytes>{{1, 2, 3}, {4, 5, 6}}));
        EXPECT_EQ(quadsOf(*dib), (Bytes{3, 2, 1, 0, 6, 5, 4, 0}));
    }
}

// The two faults show at different times. A global palette of no colours already fails at Open,
// whereas a list that names entry 2 of a two-colour palette opens and fails only when the DIB is
// made.
TEST_F(EightBit, MissingColoursFail) {
    const Bytes emptyPalette = {'P', 'Z', 'D', 2, 0, 0, 0, 0x11, 0};
    EXPECT_FALSE(prepare(GXPZDMGR_PM_PARAM_NORMAL, emptyPalette)->Open());
    const EightBitPzd beyond{twoColours(), {{picture(), {}, {2}}}};
    EXPECT_FALSE(dibOf(open(GXPZDMGR_PM_PARAM_NORMAL, pzd(beyond))));
}

TEST_F(EightBit, DibIsRemadeOnlyWithinItsBlock) {
    // The calls below pass one colour at offset 2, so the two nines are skipped and 1, 2, 3, 0 is
    // the palette.
    const uint8_t palette[] = {9, 9, 1, 2, 3, 0};
    const Bytes pixels(8, 7);
    CGxPZxDIB8 dib;
    // Refused for its zero width. The next call is refused because one row of 4 pixels takes 4
    // bytes, not the 8 given.
    EXPECT_FALSE(dib.Create(0, 1, palette, 1, 2, nullptr, 0));
    EXPECT_FALSE(dib.Create(4, 1, palette, 1, 2, pixels.data(), 8));
    // Reserves a block for 40 x 40 pixels and one colour. A picture one row taller must be
    // refused, as it would run past the end of the block.
    ASSERT_TRUE(dib.CreateTemporary(40, 40, 1));
    EXPECT_FALSE(dib.MakeBitmap(40, 41, palette, 1, 2, pixels.data(), 8));
    // A row of 5 pixels is padded to 8 bytes, which matches the data given. The three padding
    // bytes do not appear in rowsOf.
    ASSERT_TRUE(dib.MakeBitmap(5, 1, palette, 1, 2, pixels.data(), 8));
    EXPECT_EQ(rowsOf(dib), std::vector<Bytes>{Bytes(5, 7)});
    EXPECT_EQ(quadsOf(dib), (Bytes{1, 2, 3, 0}));
}

// The offset turns about the origin along with the picture, and the picture's size enters because
// the offset names its top left corner. From (10, 20) with 3 x 2 pixels, a flip left to right
// gives x = -(10 + 3) = -13, and a clockwise turn gives x = -(20 + 2) = -22 and y = 10.
TEST_F(EightBit, EffectsTurnThePictureAndItsOffset) {
    const struct {
        Bytes codes;
        int first;
        std::vector<Bytes> rows;
        TGXPOINT offset;
    } cases[] = {
        {{EFFECT_ROTATE_CW90}, -1, {{4, 1}, {5, 2}, {6, 3}}, {-22, 10}},
        {{EFFECT_ROTATE_CCW90}, -1, {{3, 6}, {2, 5}, {1, 4}}, {20, -13}},
        {{EFFECT_FLIP_LR}, -1, {{3, 2, 1}, {6, 5, 4}}, {-13, 20}},
        {{EFFECT_FLIP_UD, 0, 'e'}, -1, {{4, 5, 6}, {1, 2, 3}}, {10, -22}},
        {{EFFECT_ROTATE_CW90, EFFECT_ROTATE_CCW90}, -1, {{1, 2, 3}, {4, 5, 6}}, {10, 20}},
        {{EFFECT_FLIP_UD, EFFECT_FLIP_LR}, 1, {{6, 5, 4}, {3, 2, 1}}, {-13, 20}},
    };
    const Manager manager =
        open(GXPZDMGR_PM_PARAM_EFFECT, pzd(EightBitPzd{twoColours(), {{picture()}}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.codes));
        // Effects change the DIB in place, so each case starts from a new one.
        const auto dib = dibOf(manager);
        TGXPOINT offset{10, 20};
        apply(manager, *dib, c.codes, &offset, c.first);
        EXPECT_EQ(rowsOf(*dib), c.rows);
        EXPECT_EQ(offset, c.offset);
        EXPECT_EQ(quadsOf(*dib), (Bytes{3, 2, 1, 0, 6, 5, 4, 0}));
    }
}

// Without a map the new palette must cover both colours of the image; with the map {1} a single
// colour replaces entry 1 alone. One colour without a map, a map to the absent entry 2, the map
// {1, 0}, a set for image 1 and a palette of 16-bit colours all leave the image as it was.
TEST_F(EightBit, PaletteCodeNeedsEitherAMapOrEveryColour) {
    const Bytes unchanged = {3, 2, 1, 0, 6, 5, 4, 0};
    const Rgb colour{7, 8, 9};
    const std::pair<Bytes, Bytes> cases[] = {
        {formats::writeMplSets(RgbSets{{0, {{{colour, colour}}}}}), {9, 8, 7, 0, 9, 8, 7, 0}},
        {formats::writeMplSets(RgbSets{{0, {{{colour}, {1}}}}}), {3, 2, 1, 0, 9, 8, 7, 0}},
        {formats::writeMplSets(RgbSets{{0, {{{colour}}}}}), unchanged},
        {formats::writeMplSets(RgbSets{{0, {{{colour}, {2}}}}}), unchanged},
        {formats::writeMplSets(RgbSets{{0, {{{colour, colour}, {1, 0}}}}}), unchanged},
        {formats::writeMplSets(RgbSets{{1, {{{colour, colour}}}}}), unchanged},
        {formats::writeMplSets(std::vector<formats::PaletteSet<uint16_t>>{{0, {{{1, 2, 3}}}}}),
         unchanged},
    };
    const Bytes file = pzd(EightBitPzd{twoColours(), {{picture()}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The MPL is set before the manager opens, so each case needs a manager of its own.
        const auto dib = dibOf(open(GXPZDMGR_PM_PARAM_EFFECT, file, c.first), {5});
        EXPECT_EQ(quadsOf(*dib), c.second);
        EXPECT_EQ(rowsOf(*dib), (std::vector<Bytes>{{1, 2, 3}, {4, 5, 6}}));
    }
}

// The selected number stays with the container from one step to the next and acts when a DIB is
// made, so each step makes a new DIB. The MPL has palettes 0 and 1; asking for 2 after 1 still
// shows the colours of 1. The last step shows that the file's own palette was kept.
TEST_F(EightBit, WholePaletteReplacesTheGlobalOneUntilTakenBack) {
    const Bytes mpl = formats::writeMpl(std::vector<formats::RgbPalette>{{{7, 8, 9}}, {{0, 1, 0}}});
    const Manager managers[] = {
        open(GXPZDMGR_PM_PARAM_EFFECT, pzd(EightBitPzd{{{1, 2, 3}}, {{picture()}}}), mpl),
        open(GXPZDMGR_PM_PARAM_REGIONPAL, pzd(formats::RegionPzd{{{1, 2, 3}}, picture(), {}}), mpl),
    };
    for (const Manager& manager : managers) {
        for (const auto& [number, quads] : {std::pair<int, Bytes>{kOwnPalette, {3, 2, 1, 0}},
                                            {0, {9, 8, 7, 0}},
                                            {1, {0, 1, 0, 0}},
                                            {2, {0, 1, 0, 0}},
                                            {kOwnPalette, {3, 2, 1, 0}}}) {
            manager->GetContainer()->SetMPLPalette(number);
            EXPECT_EQ(quadsOf(*dibOf(manager)), quads) << number;
        }
    }
}

// The header takes 9 bytes, the palette 4 and the two offsets 8, so the atlas starts at 21. Its 16
// bytes put the region table at 37. A region is one byte and then x, y, width and height in two
// bytes each, so the second is 2 x 1 pixels at (1, 0).
TEST_F(EightBit, RegionFileMadeByHand) {
    // clang-format off
    const Bytes file = {
        'P', 'Z', 'D', 2,  3,  2, 0,  0,  1,
        1,  1, 2, 3,                                   // palette
        37, 0, 0, 0,  21, 0, 0, 0,                     // region table, atlas
        0, 0, 0, 0,  3, 0,  2, 0,  4, 5, 6, 0,  1, 2, 3, 0,
        0,  0, 0,  0, 0,  1, 0,  1, 0,
        0,  1, 0,  0, 0,  2, 0,  1, 0,
    };
    // clang-format on
    const Manager manager = open(GXPZDMGR_PM_PARAM_REGION, file);
    EXPECT_EQ(rowsOf(*dibOf(manager)), (std::vector<Bytes>{{1, 2, 3}, {4, 5, 6}}));
    const Image image = load(manager, 1);
    EXPECT_EQ(image->GetWidth(), 2);
    EXPECT_EQ(image->GetHeight(), 1);
    // The region knows its size from the table, but there is no decoded atlas to draw from.
    EXPECT_FALSE(image->Draw(0, 0));
    EXPECT_EQ(manager->GetContainer()->GetBitmap(2), nullptr);
    EXPECT_EQ(pzd(formats::RegionPzd{{{1, 2, 3}}, picture(), {{0, 0, 1, 1}, {1, 0, 2, 1}}}), file);
}

// Stands in for the decoded atlas and keeps the arguments of the latest Blt, all but the target.
class RecordingAtlas : public WatchedBitmap {
public:
    using WatchedBitmap::WatchedBitmap;

    bool Blt(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
             _MC_GrpFrameBuffer*) override {
        lastCall = {x, y, w, h, sx, sy, op, param};
        return true;
    }

    std::vector<int> lastCall;
};

TEST_F(EightBit, RegionsDrawTheirRectanglesOfOneSharedAtlas) {
    // The second region lies far outside the 3 x 2 picture. That does not matter here, as only the
    // arguments passed on are looked at.
    const formats::RegionPzd file{twoColours(), picture(), {{0, 0, 1, 1}, {10, 20, 30, 40}}};
    const Manager manager = open(GXPZDMGR_PM_PARAM_REGION, pzd(file));
    int deaths = 0;
    auto* atlas = new RecordingAtlas(&deaths);
    // Must come before the images are loaded, since each region image takes its hold on the atlas
    // when it is made.
    static_cast<CGxRegionPZDParser*>(manager->GetContainer()->GetParser())->SetAtlas(atlas);
    manager->LoadImageAll();
    // The count leaves out the first hold: the parser has that one, and the two region images add
    // 2.
    EXPECT_EQ(atlas->GetRefCount(), 2);
    manager->Close();

    // After Close the images alone keep the atlas alive. Draw passes on the whole region, 30 x 40
    // from (10, 20).
    manager->GetImage(1)->Draw(1, 2, DRAWOP_BLEND, 8);
    EXPECT_EQ(atlas->lastCall, (std::vector<int>{1, 2, 30, 40, 10, 20, DRAWOP_BLEND, 8}));
    // The source position counts from the region's corner: (10 + 2, 20 + 3) is (12, 23).
    manager->GetImage(1)->Blt(1, 2, 5, 6, 2, 3, DRAWOP_COPY, 0, nullptr);
    EXPECT_EQ(atlas->lastCall, (std::vector<int>{1, 2, 5, 6, 12, 23, DRAWOP_COPY, 0}));
    manager->ClearImageTable(false);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
