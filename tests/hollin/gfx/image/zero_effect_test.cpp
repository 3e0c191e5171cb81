/*
 * Checks the effect codes that can be passed when an image is loaded: flips, which rewrite the run
 * codes through a scratch buffer, and palette codes, which change the palette that the images
 * share. The flip functions are tested on bare codes and through a manager. A manager hands out
 * one image for equal code lists, so the tests compare both pixels and addresses.
 */
#include "hollin/gfx/image/zero/run_flips.h"
#include "hollin/gfx/image/zero/zero_effect_pzd.h"
#include "tests/hollin/gfx/image/image_fixture.h"

namespace {

using Sets565 = std::vector<formats::PaletteSet<uint16_t>>;

class ZeroEffect : public ImageFixture {
protected:
    Manager sprites(const Bytes& mpl = {}) {
        return open(GXPZDMGR_PM_PARAM_ZEROEFFECTEX, pzd(twoSprites()), mpl);
    }

    // The flip works in place on this function's own copy of the codes. With too small a buffer
    // the copy comes back unflipped or flipped in part.
    static Bytes flipped(void (*flip)(Bytes&, Bytes&), Bytes codes, size_t bufferSize = 100) {
        Bytes buffer(bufferSize);
        flip(codes, buffer);
        return codes;
    }
};

TEST_F(ZeroEffect, CodesFlipTheImage) {
    const Pixels leftRight = {kClear, kGreen, kRed, kBlue, kClear, kClear};
    const std::pair<Bytes, Pixels> cases[] = {
        {{EFFECT_FLIP_LR}, leftRight},
        {{EFFECT_FLIP_UD}, {kClear, kClear, kBlue, kRed, kGreen, kClear}},
        {{EFFECT_FLIP_LR, EFFECT_FLIP_UD}, {kBlue, kClear, kClear, kClear, kGreen, kRed}},
        {{EFFECT_FLIP_LR, EFFECT_FLIP_LR}, firstSprite()},
        {{0, EFFECT_ROTATE_CW90, EFFECT_PALETTE_FIRST, 'g', EFFECT_FLIP_LR, 'u'}, leftRight},
    };
    const Manager manager = sprites();
    for (const auto& [codes, pixels] : cases) {
        EXPECT_EQ(pixelsOf(load(manager, 0, codes)), pixels) << testing::PrintToString(codes);
    }
    // The flips above must not have touched the image that is loaded without codes.
    EXPECT_EQ(pixelsOf(load(manager, 0)), firstSprite());
}

TEST_F(ZeroEffect, LastRowNeedsNoEndOfLine) {
    const Bytes codes = {1, 0, 2, 0x80, 7, 8, 0xFE, 0xFF, 3, 0x80, 4, 5, 6, 0xFF, 0xFF};
    // Left to right, the runs of a row change order and the index bytes within each run are
    // reversed. Upside down, the row end moves behind the new first row, so the length stays 15.
    EXPECT_EQ(flipped(flipRunsLeftRight, codes),
              (Bytes{2, 0x80, 8, 7, 1, 0, 0xFE, 0xFF, 3, 0x80, 6, 5, 4, 0xFF, 0xFF}));
    EXPECT_EQ(flipped(flipRunsUpDown, codes),
              (Bytes{3, 0x80, 4, 5, 6, 0xFE, 0xFF, 1, 0, 2, 0x80, 7, 8, 0xFF, 0xFF}));

    const Bytes emptyRunAtTheEnd = {1, 0x80, 7, 0xFE, 0xFF, 0, 0, 0xFF, 0xFF};
    EXPECT_EQ(flipped(flipRunsUpDown, emptyRunAtTheEnd), emptyRunAtTheEnd);
}

TEST_F(ZeroEffect, TallImageFlipsOnceItsBufferIsLargeEnough) {
    formats::IndexedImage tall{1, 500, Pixels(500, 0)};
    tall.pixels[0] = 1;
    const Bytes file = pzd(formats::RunLengthPzd{{kRed, kBlue}, {{tall}}});
    // Each row takes 5 bytes and the end 2, so 500 x 5 + 2 = 2502 do not fit into 2048. The image
    // still loads, but unflipped, with the blue pixel on top.
    const Image refused = load(open(GXPZDMGR_PM_PARAM_ZEROEFFECT, file), 0, {EFFECT_FLIP_UD});
    EXPECT_EQ(refused->GetPixel(0, 0), kBlue);
    EXPECT_EQ(m_log, "::: ZE - fUD_Buffer Overflow! (2502:2048) :::\r\n");

    const Manager manager = prepare(GXPZDMGR_PM_PARAM_ZEROEFFECT, file);
    // One byte more than the codes need, because a buffer of exactly their size is refused, as the
    // 13:13 in the next test shows.
    manager->GetContainer()->SetFlipUDBufferSize(2503);
    ASSERT_TRUE(manager->Open());
    Pixels expected(500, kRed);
    expected.back() = kBlue;
    EXPECT_EQ(pixelsOf(load(manager, 0, {EFFECT_FLIP_UD})), expected);
}

TEST_F(ZeroEffect, SmallBufferIsLoggedAndStopsTheFlip) {
    // The first row takes 10 bytes of the buffer and the second 15.
    const Bytes codes = {2, 0x80, 7, 8, 0xFE, 0xFF, 1, 0, 1, 0x80, 9, 0xFF, 0xFF};
    // A flip from left to right goes row by row, so the first row is already turned when the
    // second is refused. Upside down it is all or nothing.
    EXPECT_EQ(flipped(flipRunsLeftRight, codes, 15),
              (Bytes{2, 0x80, 8, 7, 0xFE, 0xFF, 1, 0, 1, 0x80, 9, 0xFF, 0xFF}));
    EXPECT_EQ(flipped(flipRunsUpDown, codes, 13), codes);
    EXPECT_EQ(flipped(flipRunsUpDown, codes, 0), codes);
    EXPECT_EQ(m_log,
              "::: ZE - fLR_Buffer Overflow! (16:15) :::\r\n"
              "::: ZE - fUD_Buffer Overflow! (13:13) :::\r\n"
              "::: ZE - fUD_Buffer is null! :::\r\n");
}

TEST_F(ZeroEffect, EqualCodeListsShareOneImage) {
    const Manager manager = sprites();
    const auto image = [&](uint16_t index, Bytes codes) {
        return load(manager, index, std::move(codes)).Get();
    };
    const CGxPZxBitmap* first = image(0, {3, 4});
    EXPECT_EQ(image(0, {3, 4}), first);
    // A count of 0 means one holder, and it is the manager, as the references made in the lambda
    // are gone. This keeps the address from being reused, so the comparisons mean something.
    EXPECT_EQ(first->GetRefCount(), 0);
    EXPECT_NE(image(0, {4, 3}), first);
    EXPECT_NE(image(1, {3, 4}), first);
    // A code without effect is left out of the comparison of lists, but EFFECT_DRAW_VOID counts.
    EXPECT_EQ(image(0, {'e'}), image(0, {}));
    EXPECT_NE(image(0, {EFFECT_DRAW_VOID}), image(0, {}));
}

TEST_F(ZeroEffect, FlipsCanBeLeftToTheDrawOperation) {
    g_bEnableMakeFlipImage = false;
    const Manager manager = sprites();
    // With the switch off, flip codes no longer make an image of their own.
    EXPECT_EQ(load(manager, 0, {3, 4}).Get(), load(manager, 0).Get());
    EXPECT_EQ(pixelsOf(load(manager, 0, {3, 'u'})), firstSprite());
}

TEST_F(ZeroEffect, PaletteCodeRecoloursEveryImageThatSharesThePalette) {
    const Bytes inOrder = formats::writeMplSets(Sets565{{0, {{{1, 2}}, {{1, 2, 3}}}}});
    const Bytes mapped = formats::writeMplSets(
        Sets565{{0, {{{7, 8}, {2, 200}}, {{1, 2, 3}, {2, 1, 0}}}}, {1, {{{9}, {0}}}}}, true);
    const Bytes rgb = formats::writeMplSets(
        std::vector<formats::PaletteSet<formats::Rgb>>{{0, {{{{1, 2, 3}, {4, 5, 6}}}}}});
    const struct {
        const char* name;
        const Bytes& mpl;
        uint8_t sub;
        Pixels palette;
    } cases[] = {
        {"whole", inOrder, 1, {1, 2, 3}},
        {"too short without a map", inOrder, 0, {kRed, kGreen, kBlue}},
        {"no such sub-palette", inOrder, 2, {kRed, kGreen, kBlue}},
        {"mapped, one entry out of range", mapped, 0, {kRed, kGreen, 7}},
        {"a map of full length is not used", mapped, 1, {1, 2, 3}},
        {"24-bit colours", rgb, 0, {kRed, kGreen, kBlue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case, since a palette code changes the shared colours in place.
        const Manager manager = sprites(c.mpl);
        // Loaded before the code is applied, so its new colour can only come from the shared
        // palette.
        const Image other = load(manager, 1);
        const uint8_t code = EFFECT_PALETTE_FIRST + c.sub;
        EXPECT_EQ(pixelsOf(load(manager, 0, {code})),
                  (Pixels{c.palette[0], c.palette[1], kClear, kClear, kClear, c.palette[2]}));
        EXPECT_EQ(pixelsOf(other), Pixels{c.palette[1]});
        // The map {2, 200} sends 7 to entry 2 and 8 to entry 200, beyond the three colours; the
        // latter must not be written.
        EXPECT_EQ(manager->GetPalette16()->GetColours()[200], 0);
    }
}

}  // namespace
