/*
 * Draws on a 7 x 5 off-screen buffer and compares the result, row by row, with pictures made of
 * '#' and '.'. A test calls the drawing functions with the screen's context and then `rows()`,
 * which also wipes the buffer, so one test can check several pictures in turn. Colours, context
 * slots and buffer lifetimes are checked directly on pixels, on the context and on the frame that
 * the presenter holds.
 */
#include "hollin/platform/mc/graphics.h"

#include <gmock/gmock.h>

#include <climits>

#include "hollin/platform/gl/device_info.h"
#include "tests/support/hollin/hollin_screen.h"

namespace {

using testing::ElementsAre;

/// Draws in black on a white buffer of 7 x 5.
class Graphics : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the buffer is freed while `screen` still
    // exists.
    ~Graphics() override { MC_grpDestroyOffScreenFrameBuffer(buffer); }

    /// The picture, which is then wiped.
    std::vector<std::string> rows() {
        std::vector<std::string> lines(buffer->height);
        for (int i = 0; i < buffer->width * buffer->height; ++i) {
            // The exchange reads a pixel and whitens it in one step. Only 0 counts as ink; a pixel
            // of another colour would show as '.'.
            lines[i / buffer->width] += std::exchange(buffer->pixels[i], 0xFFFF) == 0 ? '#' : '.';
        }
        return lines;
    }

    support::HollinScreen screen;
    _MC_GrpContext* context = &screen.record().context;
    _MC_GrpFrameBuffer* buffer = MC_grpCreateOffScreenFrameBuffer(7, 5);
};

// Columns -10 to 1 and rows -1 to 1 leave a 2 x 2 corner. With INT_MAX as size, x + width does not
// fit an int, yet columns 5 and 6 must be filled. A start at column 7 or a negative width draws
// nothing. Unchecked, the pixel (8, 1) would be index 1 * 7 + 8 = 15, which is column 1 of row 2.
TEST_F(Graphics, RectanglesClipToTheirOwnBuffer) {
    MC_grpFillRect(buffer, -10, -1, 12, 3, context);
    MC_grpFillRect(buffer, 5, 3, INT_MAX, INT_MAX, context);
    MC_grpFillRect(buffer, 7, 0, 5, 5, context);
    MC_grpFillRect(buffer, 3, 3, -1, 1, context);
    MC_grpPutPixel(buffer, 8, 1, context);
    EXPECT_THAT(rows(), ElementsAre("##.....", "##.....", ".......", ".....##", ".....##"));

    // The rectangle is clipped first and outlined afterwards: its edges appear at column 0 and row
    // 4, although the unclipped ones lie at column -3 and far below the buffer.
    MC_grpDrawRect(buffer, -3, 1, 7, 100, context);
    EXPECT_THAT(rows(), ElementsAre(".......", "####...", "#..#...", "#..#...", "####..."));
}

// The first line passes halfway between two rows at x = 3 and x = 1, and takes the smaller y both
// times. The second starts and ends outside the buffer; it is halfway between its columns at y = 2
// and still in column 6 there.
TEST_F(Graphics, LinesStepByTheErrorTerm) {
    MC_grpDrawLine(buffer, 4, 2, 0, 0, context);
    MC_grpDrawLine(buffer, 6, -2, 5, 6, context);
    EXPECT_THAT(rows(), ElementsAre("##....#", "..##..#", "....#.#", ".....#.", ".....#."));
}

// The corners of the box (1, 0, 4, 4) are cut by points 1 from its centre (3, 2).
TEST_F(Graphics, ArcsAreOutlinesOfSegments) {
    const auto whole = ElementsAre("...#...", "..#.#..", ".#...#.", "..#.#..", "...#...");
    MC_grpDrawArc(buffer, 1, 0, 4, 4, 0, 360, context);
    EXPECT_THAT(rows(), whole);
    // A sweep of 0 means the whole circle, and filling gives the same outline as drawing.
    MC_grpFillArc(buffer, 1, 0, 4, 4, 17, 0, context);
    EXPECT_THAT(rows(), whole);

    // The angles are a start and a sweep, not a start and an end: 450 wraps to 90, the top, and a
    // sweep of 90 leads to the left.
    MC_grpDrawArc(buffer, 1, 0, 4, 4, 450, 90, context);
    EXPECT_THAT(rows(), ElementsAre("...#...", "..#....", ".#.....", ".......", "......."));
    // A sweep of -180 acts as 180, so from the bottom the arc runs up the right side.
    MC_grpDrawArc(buffer, 1, 0, 4, 4, -90, -180, context);
    EXPECT_THAT(rows(), ElementsAre("...#...", "....#..", ".....#.", "....#..", "...#..."));
}

TEST_F(Graphics, LargeColoursAreRgbAndOthersPixels) {
    // Values above 0xFFFF are RGB with the top byte ignored: 0x123456 gives 2, 13 and 10 in 5, 6
    // and 5 bits, which is 0x11AA. The others keep their low 16 bits: -0xEDCC is 0xFFFF1234, hence
    // 0x1234.
    const std::pair<int32_t, Pixel16> cases[] = {{0xFF0000, 0xF800},
                                                 {0x001F, 0x001F},
                                                 {0xFFFF, 0xFFFF},
                                                 {0x7F123456, 0x11AA},
                                                 {-0xEDCC, 0x1234}};
    for (const auto& [color, pixel] : cases) {
        MC_grpSetContext(context, MC_GRP_CONTEXT_FOREGROUND, color);
        MC_grpPutPixel(buffer, 0, 0, context);
        EXPECT_EQ(buffer->pixels[0], pixel) << color;
    }
}

TEST_F(Graphics, ContextSlotsCarryNumbersAndPointers) {
    intptr_t value = 0;
    MC_grpSetContext(context, MC_GRP_CONTEXT_MODE, 3);
    MC_grpGetContext(context, MC_GRP_CONTEXT_ALPHA, &value);
    MC_grpGetContext(context, MC_GRP_CONTEXT_MODE, &value);
    // The 3 stored under MODE is not handed back: the variable still holds 255 after both queries.
    EXPECT_EQ(value, 255);

    EXPECT_THAT(context->clip, ElementsAre(0, 0, 480, 320));
    const int32_t numbers[] = {5, 6, 7, 8};
    // For this slot the number is the address of four integers, and the query returns an address
    // too.
    MC_grpSetContext(context, MC_GRP_CONTEXT_CLIP, reinterpret_cast<intptr_t>(numbers));
    MC_grpGetContext(context, MC_GRP_CONTEXT_CLIP, &value);
    EXPECT_EQ(reinterpret_cast<const int32_t*>(value)[3], 8);
    MC_grpSetContext(context, MC_GRP_CONTEXT_OFFSET, reinterpret_cast<intptr_t>(numbers));
    EXPECT_THAT(context->offset, ElementsAre(5, 6));
}

TEST_F(Graphics, ScreenOutlivesDestroyAndImpossibleSizesGiveNull) {
    MC_grpDestroyOffScreenFrameBuffer(MC_grpGetScreenFrameBuffer());
    MC_grpPutPixel(MC_grpGetScreenFrameBuffer(), 479, 319, context);
    EXPECT_EQ(MC_grpGetScreenFrameBuffer()->bytesPerLine, 3840);
    EXPECT_EQ(MC_grpCreateOffScreenFrameBuffer(-1, 5), nullptr);
    // The product is 2 to the power of 32, which wraps to 0 in 32 bits and would look like a tiny
    // buffer.
    EXPECT_EQ(MC_grpCreateOffScreenFrameBuffer(65536, 65536), nullptr);
}

TEST_F(Graphics, PresenterNeverKeepsASmallOrFreedBuffer) {
    _MC_GrpFrameBuffer* whole = MC_grpCreateOffScreenFrameBuffer(480, 320);
    MC_grpFlushLcd(0, whole, 0, 0, 1, 1);
    // Flushing the small buffer leaves the earlier frame in place; destroying that frame's buffer
    // must then clear the pointer.
    MC_grpFlushLcd(0, buffer, 0, 0, 7, 5);
    EXPECT_EQ(getDeviceInfo()->frame, whole->pixels);
    MC_grpDestroyOffScreenFrameBuffer(whole);
    EXPECT_EQ(getDeviceInfo()->frame, nullptr);
}

}  // namespace
