/*
 * Checks the text and drawing helpers of CScMenuUtility. Words are drawn once by the helper and
 * once directly by the font at a worked-out place, and the two screens must match. Helper
 * rectangles are relative to the screen's centre, (240, 155), while the font and the clip use
 * screen pixels. The moving word and the shaking button depend on counters in protocol() and the
 * toolkit, which the tests set or advance by hand.
 */
#include "tests/hollin/menu/ui/ui_fixture.h"

namespace {

using Toolkit = CScMenuUtility;

class ToolkitTest : public MenuUiTest {
protected:
    /// With its corner at a centre-relative point.
    Screen textAt(const char* text, int x, int y) {
        return drawn([&] {
            font.SetColor(kPixelWhite);
            font.DrawText(text, CGxBFont::kWholeText, 240 + x, 155 + y, 0, true, true);
        });
    }

    int widthOf(const char* text) {
        int width = 0;
        font.CalcDrawSize(text, CGxBFont::kWholeText, &width, nullptr, 0, true, true);
        return width;
    }

    // The one font that the helpers draw with as well, so a spacing left changed by them shows up
    // here.
    CGxBFont& font = *CGsGraphics::instance().GetFont();
};

TEST(ToolkitTexts, NumbersAndNames) {
    EXPECT_EQ(Toolkit::itoa(0), "+0");
    EXPECT_EQ(Toolkit::itoa(-5), "-5");
    EXPECT_EQ(Toolkit::MakePriceWord(120), "120K");
    char name[Toolkit::kNameBytes];
    // The letter after the thirteen digits takes two bytes; the copy ends before it instead of
    // keeping half of it.
    Toolkit::NameCopy(name, "1234567890123\xB0\xA1 and more");
    EXPECT_STREQ(name, "1234567890123");
}

TEST_F(ToolkitTest, PlacesWordsInTheirRectangle) {
    const int width = widthOf("123");
    // An odd width is needed to see how the half pixel is rounded. With 17 the text overload
    // starts at 50 - 8 - 1 = 41 and the number overload at 42.
    ASSERT_EQ(width % 2, 1);
    const TGXRECT box = makeRect(0, 0, 100, 20);
    EXPECT_TRUE(drawn([&] { Toolkit::DrawWordCenter("123", box, kPixelWhite); }) ==
                textAt("123", 50 - width / 2 - 1, 5));
    EXPECT_TRUE(drawn([&] { Toolkit::DrawWordCenter(12, box, kPixelWhite, "3"); }) ==
                textAt("123", 50 - width / 2, 5));
    EXPECT_TRUE(drawn([&] { Toolkit::DrawWordRight(123, box, kPixelWhite); }) ==
                textAt("123", 100 - width - 1, 5));

    const int spacing = font.GetHSpace();
    const TGXRECT bold = inkOf(drawn([&] { Toolkit::DrawBoldWordRight(888, box, kPixelWhite); }));
    EXPECT_EQ(bold.w, inkOf(textAt("888", 0, 0)).w + 3);
    // Bold drawing must put the shared font's spacing back, or later words would come out spread.
    EXPECT_EQ(font.GetHSpace(), spacing);
}

TEST_F(ToolkitTest, AWordThatIsTooLongPassesThroughItsRectangle) {
    const char* word = "HHHHHHHHHHHHHHHHHHHH";
    const auto inkAt = [&](int tick, int period) {
        protocol().m_selectionAnimation = tick;
        return inkOf(drawn(
            [&] { Toolkit::DrawMovingWord(word, makeRect(0, 0, 60, 14), kPixelWhite, period); }));
    };
    EXPECT_EQ(inkAt(35, -1).w, 0);
    // Tick 11 of a period of 10 is step 1. The word starts at the right edge, 60, and crosses its
    // own width plus the box in ten steps.
    EXPECT_EQ(inkAt(11, 10).x, 60 - (widthOf(word) + 60) / 10);
    // Halfway through, the word is wider than the box on both sides and has to be clipped to it.
    EXPECT_GE(inkAt(5, 10).x, 0);
    EXPECT_LE(inkAt(5, 10).w, 60);
    // The way is divided by the period, so a period of 0 must be caught and draws nothing.
    EXPECT_EQ(inkAt(3, 0).w, 0);
}

TEST_F(ToolkitTest, OneButtonShakesForTwoFrames) {
    Toolkit& toolkit = Toolkit::instance();
    CScCommonUI::SetDirection('8');
    // NextVibe() moves on to the next offset, and the first button drawn uses it up; a second one
    // in the same frame stays still.
    for (const int dy : {2, -2, 0}) {
        protocol().advanceAnimations();
        toolkit.NextVibe();
        EXPECT_EQ(toolkit.VibeButton(TGXRECT{}), makeRect(0, dy, 0, 0));
        EXPECT_EQ(toolkit.VibeButton(TGXRECT{}), TGXRECT{});
    }
}

TEST_F(ToolkitTest, TheClipIsTrimmedToTheScreen) {
    const TGXRECT& clip = GcxGetMainScreenBuffer()->clip;
    // x is -250 + 240 = -10, which trims the width from 50 to 40. y is 150 + 155 = 305, which
    // leaves 15 of the 320 rows.
    Toolkit::SetClipRect(makeRect(-250, 150, 50, 50));
    EXPECT_EQ(clip, makeRect(0, 305, 40, 15));
    // At x 540 nothing is left on the screen, and the clip set before stays in force.
    Toolkit::SetClipRect(makeRect(300, 300, 5, 5));
    EXPECT_EQ(clip, makeRect(0, 305, 40, 15));
    Toolkit::ReleaseClipRect();
    EXPECT_EQ(clip, makeRect(0, 0, 480, 320));
}

}  // namespace
