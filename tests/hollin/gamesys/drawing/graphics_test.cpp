/*
 * Draws shapes, text and gradients through the `graphics` facade and reads the pixels back from a
 * 480 by 320 `screen`. Many checks ask `boundsOf` for the rectangle that holds one exact colour,
 * so several shapes can share a screen as long as their colours differ; an empty `TGXRECT` means
 * that the colour is absent. `corner` turns the top left of the screen into rows of text where the
 * outline itself matters. Reserved rows and the clip are written straight into `screen.record()`
 * before the calls they affect.
 */
#include "tests/hollin/gamesys/drawing/facade_fixture.h"

namespace {

using Facade = FacadeTest;

TEST_F(Facade, RectanglesIgnoreAlphaAndLeaveThePenOpaque) {
    graphics.DrawFillRect(0, 0, 10, 10, 0x80FF0000);
    EXPECT_EQ(boundsOf(kRed), makeRect(0, 0, 10, 10));
    EXPECT_EQ(screen.record().context.alpha, 255);
    EXPECT_EQ(graphics.GetForegroundColor(), kRed);

    graphics.PutPixel(20, 20, 0xFF);
    EXPECT_EQ(screen.at(20, 20), 0xFF) << "a small value is a pixel already";
    EXPECT_EQ(graphics.GetPixel(20, 20), 0u);
}

TEST_F(Facade, DrawsBelowTheReservedRows) {
    // With ten rows reserved, y = 0 lands on row 10 and 310 rows remain. Packed into 5-6-5 bits,
    // 0x00FF00FF becomes 0xF81F.
    screen.record().topRows = 10;
    graphics.ClearScreen(0x00FF00FF);
    EXPECT_EQ(boundsOf(0xF81F), makeRect(0, 10, 480, 310));

    screen.fill(kBlue);
    graphics.ClearScreen(0);
    // A y of -1 would fall on reserved row 9, so it has to be dropped, not shifted. The line
    // includes both its ends: columns 3 to 8 and rows 10 to 12, or 6 by 3 pixels.
    graphics.PutPixel(0, -1, kRed);
    graphics.DrawLine(3, 0, 8, 2, kRed);
    graphics.DrawFillEllipse(100, 300, 40, 40, kPixelWhite);
    EXPECT_EQ(boundsOf(kBlue), makeRect(0, 0, 480, 10));
    EXPECT_EQ(boundsOf(kRed), makeRect(3, 10, 6, 3));
    EXPECT_EQ(boundsOf(0xF7DE).y, 310);

    // Touching an edge counts as inside: -5 + 5 reaches column 0, and 310 is the height left below
    // the reserved rows. The offset is subtracted, so an offset of 1 moves the right edge to -1.
    EXPECT_TRUE(graphics.CheckRectInScreen(makeRect(-5, 310, 5, 5), 0, 0));
    EXPECT_FALSE(graphics.CheckRectInScreen(makeRect(-5, 311, 5, 5), 0, 0));
    EXPECT_FALSE(graphics.CheckRectInScreen(makeRect(-5, 0, 5, 5), 1, 0));
}

TEST_F(Facade, OutlinesCircles) {
    // The arguments are a centre and a radius. Radius 0 still marks the centre pixel, while a
    // negative radius draws nothing.
    graphics.DrawEllipse(3, 3, 3, kRed);
    graphics.DrawEllipse(3, 3, 0, kRed);
    graphics.DrawEllipse(0, 0, -1, kRed);
    EXPECT_EQ(corner(7, 7),
              (Rows{"..###..", ".#...#.", "#.....#", "#..#..#", "#.....#", ".#...#.", "..###.."}));
}

TEST_F(Facade, BlendsFilledEllipsesByQuarter) {
    graphics.DrawFillEllipse(0, 0, 10, 10, kPixelWhite);
    EXPECT_EQ(boundsOf(0xF7DE), makeRect(0, 0, 10, 10));
    EXPECT_EQ(corner(10, 2), (Rows{".########.", "##########"}));

    screen.fill(kPixelWhite);
    // Blending leaves white one step darker in each channel, so even a fully transparent colour
    // turns it into 0xF7DE and reveals which pixels were touched. The negative width must touch
    // none.
    graphics.DrawFillEllipse(20, 20, -10, 10, 0x00FF0000);
    graphics.DrawNativeFillEllipse(0, 0, 10, 10, 0x00FF0000, GS_QUARTER_LOWER_LEFT);
    EXPECT_EQ(boundsOf(0xF7DE), makeRect(0, 5, 5, 5));

    screen.fill(kBlue);
    screen.record().clip = makeRect(5, 5, 20, 20);
    // Half of full red over full blue gives 15 in both channels. The ellipse is far larger than
    // the clip, so the clip alone decides the bounds.
    graphics.DrawFillEllipse(-500, -500, 1000, 1000, 0x80FF0000);
    EXPECT_EQ(boundsOf(15 << 11 | 15), makeRect(5, 5, 20, 20));
}

TEST_F(Facade, CutsOrCurvesTheCornersOfRoundRectangles) {
    // At these sizes the far edges are included: 5 by 4 covers 6 by 5 pixels.
    graphics.DrawRoundRect(0, 0, 5, 4, 3, kRed);
    graphics.DrawRoundRect(7, 0, 5, 4, 4, kRed);
    graphics.DrawFillRoundRect(14, 0, 5, 4, 7, kRed);
    EXPECT_EQ(corner(20, 5),
              (Rows{".####....##.....##..", "#....#..#..#...####.", "#....#.#....#.######",
                    "#....#..#..#...####.", ".####....##.....##.."}));

    screen.fill(0);
    graphics.DrawFillRoundRect(0, 0, 40, 30, 20, kRed);
    EXPECT_EQ(boundsOf(kRed), makeRect(0, 0, 40, 30));
    // The curved corners are blended, which gives red 30 (0xF000) where the solid middle has 31.
    for (const auto& [x, y] : {std::pair{5, 5}, {34, 5}, {5, 24}, {34, 24}}) {
        EXPECT_EQ(screen.at(x, y), 0xF000) << x << ", " << y;
    }
    EXPECT_EQ(screen.at(39, 29), 0);
}

TEST_F(Facade, ShadesABevel) {
    const Pixel16 base = MC_grpGetPixelFromRGB(200, 100, 16);
    // The light shade adds 64 to each channel and stops at 255; the dark one halves each channel.
    const Pixel16 light = MC_grpGetPixelFromRGB(255, 164, 80);
    const Pixel16 dark = MC_grpGetPixelFromRGB(100, 50, 8);
    graphics.DrawOutLineShade(0, 0, 9, 9, base, true, true);
    EXPECT_EQ(boundsOf(light), makeRect(0, 0, 9, 9));
    EXPECT_EQ(boundsOf(dark), makeRect(1, 1, 9, 9));
    EXPECT_EQ(screen.at(0, 0), 0);
    graphics.DrawOutLineShade(0, 0, 9, 9, base, false, false);
    EXPECT_EQ(screen.at(0, 0), dark);
}

TEST_F(Facade, GradientsStopShortOfTheirEndColor) {
    graphics.DrawColorGradationRect(0, 0, 4, 2, CGsGraphics::DIR_LEFT_TO_RIGHT, 0, 0, 128, 128, 0,
                                    0);
    EXPECT_EQ(screen.at(0, 1), MC_grpGetPixelFromRGB(0, 0, 128));
    // Column 3 of 4 is three quarters of the way: 128 * 3 / 4 = 96 red, with 32 blue left. The end
    // colour itself would belong to column 4.
    EXPECT_EQ(screen.at(3, 1), MC_grpGetPixelFromRGB(96, 0, 32));
    graphics.DrawColorGradationRect(9, 0, 4, 2, CGsGraphics::DIR_TOP_TO_BOTTOM, 0, 0, 0, 128, 0, 0);
    graphics.DrawColorGradationRect(9, 0, 4, 0, CGsGraphics::DIR_TOP_TO_BOTTOM, 0, 0, 0, 128, 0, 0);
    EXPECT_EQ(boundsOf(MC_grpGetPixelFromRGB(64, 0, 0)), makeRect(9, 1, 4, 1));
}

TEST_F(Facade, ScrollBarShowsTheVisibleShareAndSurvivesAnEmptyList) {
    graphics.DrawScrollBar(0, 0, 6, 100, 0, 0, 0, kRed, kBlue);
    EXPECT_EQ(boundsOf(kBlue), makeRect(0, 0, 6, 100));
    EXPECT_EQ(boundsOf(kRed), TGXRECT{});
    // Of 7 entries, 3 are visible from entry 2 on. The thumb starts at 100 * 2 / 7 = 28 plus a
    // one-pixel inset, and is 100 * 3 / 7 = 42 high.
    graphics.DrawScrollBar(0, 0, 6, 100, 7, 2, 3, kRed, kBlue);
    EXPECT_EQ(boundsOf(kRed), makeRect(1, 29, 5, 42));
}

TEST_F(Facade, DrawsNoTextWithoutAFont) {
    EXPECT_FALSE(graphics.CreateBFont("missing.ft2", "missing.ft2", nullptr));
    EXPECT_EQ(graphics.GetFont(), nullptr);
    EXPECT_EQ(graphics.DrawTextBBF("!cFF0000text", 0, 0, 100), 0);
}

}  // namespace
