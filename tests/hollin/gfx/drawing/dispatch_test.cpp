/*
 * Checks how the blitter picks a worker function by operation and screen depth, what it hands to
 * it, and how it cuts rectangles to the source. Run-coded images go in through putPixel and
 * PutCompressImg, raw ones through DrawNative; both use workers that a test can replace with
 * SetZeroBlendFunc and SetBlendFunc. Results are mostly read back from a SmallScreen and compared
 * with its known background, or taken from a parameter that a test worker notes.
 */
#include "hollin/gfx/blit/dispatch.h"

#include <gtest/gtest.h>

#include <numeric>

#include "hollin/gfx/blit/fx_table.h"
#include "hollin/gfx/blit/raw_workers.h"
#include "hollin/gfx/blit/registry.h"
#include "hollin/gfx/blit/run_painters.h"
#include "hollin/gfx/blit/run_workers.h"
#include "tests/hollin/gfx/drawing/small_screen.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kOnePixel = {0x01, 0x80, 0x00, 0xFF, 0xFF};
constexpr Pixel16 kPalette[] = {0x8410};

void putPixel(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target = nullptr) {
    PutCompressImg(x, y, 1, 1, kOnePixel.data(), kPalette, op, param, target);
}

// For an image 2 wide a line has to come to 2 pixels, skipped and drawn ones together: 3 drawn is
// too long, 1 skipped too short. In the open last line the first pair of 0xFF after the run of two
// is its palette indexes and not the end.
TEST(RunCodes, AreAcceptedOnlyWhenTheyStayInsideTheImage) {
    const struct {
        const char* what;
        Bytes codes;
        bool valid;
    } cases[] = {
        {"no lines", {0xFF, 0xFF}, true},
        {"closed lines", {1, 0, 1, 0x80, 9, 0xFE, 0xFF, 2, 0, 0xFE, 0xFF, 0xFF, 0xFF}, true},
        {"open last line", {2, 0, 0xFE, 0xFF, 0, 0x80, 2, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}, true},
        {"long line", {3, 0x80, 1, 2, 3, 0xFF, 0xFF}, false},
        {"short line", {1, 0, 0xFE, 0xFF, 2, 0, 0xFF, 0xFF}, false},
        {"short last line", {1, 0, 0xFF, 0xFF}, false},
        {"third line", {2, 0, 0xFE, 0xFF, 2, 0, 0xFE, 0xFF, 0, 0x80, 0xFF, 0xFF}, false},
    };
    for (const auto& [what, codes, valid] : cases) {
        EXPECT_EQ(validateRunCodes(codes.data(), codes.size(), 2, 2), valid) << what;
        for (size_t size = 0; size < codes.size(); ++size) {
            const Bytes cut(codes.begin(), codes.begin() + size);
            EXPECT_FALSE(validateRunCodes(cut.data(), size, 2, 2)) << what << " cut to " << size;
        }
    }
}

TEST(Dispatch, DrawsNothingWithoutAWorkerForTheScreensDepth) {
    SmallScreen screen;
    const ExactBuffer source(1, 1, 16, {0});
    SetZeroBlendFunc(DRAWOP_OUTLINE, nullptr, nullptr);
    // These workers are for 32 bits, so the 16-bit screen must not run them.
    SetZeroBlendFunc(DRAWOP_COPY, DrawOP_COPY_Compress_32, DrawOP_COPY_ClippingCompress_32);
    SetBlendFunc(DRAWOP_COPY, nullptr);
    ClearFxTable();
    for (const enumDrawOP op : {DRAWOP_OUTLINE, DRAWOP_COPY, DRAWOP_FX}) {
        putPixel(10, 10, op, 0);
    }
    DrawNative(&source.record, 10, 10, -1, -1, 0, 0, DRAWOP_COPY, 0, false);
    EXPECT_EQ(screen.pixels(), SmallScreen::background());
}

TEST(Dispatch, DrawsIntoATargetInPlaceOfTheScreen) {
    SmallScreen screen(16, SmallScreen::kWhole);
    ExactBuffer target(SmallScreen::kWidth, SmallScreen::kHeight, 16, SmallScreen::background());
    // (39, 29) is the last pixel of the target. DRAWOP_VOID then leaves it as drawn.
    putPixel(39, 29, DRAWOP_COPY, 0, &target.record);
    putPixel(39, 29, DRAWOP_VOID, 255, &target.record);
    EXPECT_EQ(target.pixels().back(), kPalette[0]);
    EXPECT_EQ(screen.pixels(), SmallScreen::background());
}

// The workers are plain functions with a fixed signature, so the value they saw goes out through
// this variable.
int s_parameter = 0;

template <class Pixel>
void noteRunParameter(Pixel*, const uint8_t*, const Pixel16*, int, int param) {
    s_parameter = param;
}

template <class Pixel>
void noteRawParameter(Pixel*, const Pixel*, int, int, int, int, int param, uint32_t) {
    s_parameter = param;
}

TEST(Dispatch, NarrowsTheParameterByOperationFamilyAndDepth) {
    // Its three bytes differ, so the result shows how many were kept: 0x56 for one, 0x3456 for
    // two.
    constexpr int kWhole = 0x123456;
    const struct {
        int depth;
        enumDrawOP op;
        int forRuns;
        int forRaw;
    } cases[] = {
        {16, DRAWOP_ADD, 0x56, 0x56},        {32, DRAWOP_ADD, kWhole, kWhole},
        {16, DRAWOP_RGB, 0x3456, 0x3456},    {32, DRAWOP_RGB, kWhole, kWhole},
        {16, DRAWOP_SHADOW, 0x56, kWhole},   {32, DRAWOP_BLEND, kWhole, 0x56},
        {16, DRAWOP_LIGHTING, 0x56, kWhole}, {32, DRAWOP_FX, kWhole, 0x56},
    };
    for (const auto& [depth, op, forRuns, forRaw] : cases) {
        SmallScreen screen(depth);
        const ExactBuffer source(1, 1, depth, {0});
        // The second worker, for clipped drawing, can be null because (10, 10) lies within the
        // screen's clip. AnyWorker gives the two arms of the choice a common type.
        SetZeroBlendFunc(
            op, depth == 16 ? AnyWorker(noteRunParameter<Pixel16>) : noteRunParameter<Pixel32>,
            nullptr);
        SetBlendFunc(
            op, depth == 16 ? AnyWorker(noteRawParameter<Pixel16>) : noteRawParameter<Pixel32>);
        putPixel(10, 10, op, kWhole);
        EXPECT_EQ(s_parameter, forRuns) << depth << " bits, operation " << op;
        DrawNative(&source.record, 10, 10, -1, -1, 0, 0, op, kWhole, false);
        EXPECT_EQ(s_parameter, forRaw) << depth << " bits, operation " << op;
    }
}

TEST(DrawNative, CutsARectangleThatReachesPastItsSource) {
    const ExactBuffer source(4, 4, 16, Pixels(16, kColorKey));
    const struct {
        enumDrawOP op;
        int param;
        int offset;
        int drawnSide;
    } cases[] = {
        {DRAWOP_COPY, 0, 1, 3},    {DRAWOP_FLIP, FLIP_BOTH, 2, 2}, {DRAWOP_ENLARGE, 0, 3, 1},
        {DRAWOP_ENLARGE, 2, 3, 6}, {DRAWOP_ENLARGE, -2, 1, 1},     {DRAWOP_ENLARGE, -2, 3, 0},
        {DRAWOP_COPY, 0, 4, 0},    {DRAWOP_COPY, 0, -1, 0},
    };
    // A 9 by 9 request is cut to what is left after the offset: from 1 a copy draws 4 - 1 = 3 a
    // side. Shrinking by 2 makes 3 into 1 and 1 into 0, and an offset of 4 or -1 draws nothing.
    for (const auto& [op, param, offset, drawnSide] : cases) {
        SmallScreen screen;
        DrawNative(&source.record, 10, 10, 9, 9, offset, offset, op, param, false);
        const Pixels before = SmallScreen::background();
        const Pixels after = screen.pixels();
        // This adds up the places where the two images differ, which counts the drawn pixels as
        // long as the key colour is not in the background.
        const int changed = std::inner_product(before.begin(), before.end(), after.begin(), 0,
                                               std::plus(), std::not_equal_to());
        EXPECT_EQ(changed, drawnSide * drawnSide) << op << " (" << param << ") from " << offset;
    }
}

TEST(DrawNative, ScalesByOneAsACopyOrABlendByTheContextsAlpha) {
    constexpr Pixel16 kWhite = 0xFFFF;
    const ExactBuffer source(1, 1, 16, {kWhite});
    for (const int factor : {-1, 0, 1}) {
        // Alpha 8 mixes half and half: 0x7BEF is half of white, and the mask 0xF7DE clears the
        // lowest bit of each channel so that the shift does not carry it into the next.
        const struct {
            int alpha;
            Pixel16 (*expected)(Pixel16 before);
        } cases[] = {
            {255, [](Pixel16) { return kWhite; }},
            {0, [](Pixel16 before) { return before; }},
            {8, [](Pixel16 before) -> Pixel16 { return 0x7BEF + ((before & 0xF7DE) >> 1); }},
        };
        for (const auto& [alpha, expected] : cases) {
            SmallScreen screen;
            screen.record().context.alpha = alpha;
            DrawNative(&source.record, 10, 10, -1, -1, 0, 0, DRAWOP_ENLARGE, factor, false);
            Pixels after = SmallScreen::background();
            uint32_t& pixel = after[screen.indexOf(10, 10)];
            pixel = expected(static_cast<Pixel16>(pixel));
            EXPECT_EQ(screen.pixels(), after) << "alpha " << alpha << ", factor " << factor;
        }
    }
}

TEST(FxTable, HoldsTheFourTablesDestinationFirst) {
    ClearFxTable();
    MakeFxTable();
    ASSERT_NE(g_pFxTable5, nullptr);
    const uint8_t* const made = g_pFxTable5;
    MakeFxTable();
    EXPECT_EQ(g_pFxTable5, made) << "a second call keeps the table";

    // Worked out from the four formulas; the index is 1024 x table + 32 x destination + source.
    const struct {
        int table;
        int destination;
        int source;
        int value;
    } cases[] = {
        {0, 10, 20, 28}, {0, 20, 10, 29}, {1, 16, 16, 24}, {1, 4, 2, 6},
        {2, 10, 5, 16},  {2, 16, 16, 31}, {3, 10, 5, 11},  {3, 3, 20, 22},
    };
    // For table 1 at 16, 16 the index is 1024 + 512 + 16 = 1552. The pair 10, 20 gives 28 in table
    // 0 and 20, 10 gives 29, so a mix-up of the two would show.
    for (const auto& [table, destination, source, value] : cases) {
        EXPECT_EQ(g_pFxTable5[1024 * table + 32 * destination + source], value)
            << "table " << table << " at " << destination << ", " << source;
    }
    for (int table = 0; table < 4; ++table) {
        EXPECT_EQ(g_pFxTable5[1024 * table], 0) << table;
        EXPECT_EQ(g_pFxTable5[1024 * table + 32 * 31 + 31], 31) << table;
    }
    ClearFxTable();
    EXPECT_EQ(g_pFxTable5, nullptr);
    // Clearing again with the table already gone is allowed.
    ClearFxTable();
}

TEST(Enlarge, MixesOrAddsAsTheModeSays) {
    const auto enlarged = [](EnlargeSettings settings) {
        std::vector<Pixel16> block(4, 0x2104);
        const run_painters::Job<Pixel16, WholeImage> job{
            block.data(), kOnePixel.data(), kPalette, 2, {}};
        run_painters::Enlarge::paintWith(job, 2, settings);
        return block.back();
    };
    // Source (16, 32, 16) on (4, 8, 4).
    EXPECT_EQ(enlarged({128, false}), 10 << 11 | 20 << 5 | 10);
    // At 128 half the source is used: mixing gives (16 + 4) / 2 = 10 for red, adding gives 4 + 16
    // / 2 = 12.
    EXPECT_EQ(enlarged({128, true}), 12 << 11 | 24 << 5 | 12);
    EXPECT_EQ(enlarged({0, false}), 0x2104);
}

}  // namespace
