/*
 * Checks how text with `!` tags is split into lines and runs, measured, coloured and drawn. Layout
 * is tested without pixels, either by recording the runs passed to the virtual `Draw` or by
 * reading the `tagGsBBFDrawInfo` that `DrawBBF` fills in. The other tests draw through `graphics`
 * and look at the screen. The expected numbers rest on the fixture's font: a Latin letter advances
 * 6 pixels, a Korean one 10, the last letter's spacing pixel is not counted, and lines are 14
 * apart.
 */
#include "hollin/gamesys/text/markup_text.h"

#include <cstring>
#include <memory>
#include <tuple>

#include "hollin/gamesys/text/korean.h"
#include "tests/hollin/gamesys/drawing/facade_fixture.h"
#include "tests/support/heap_watch.h"

namespace {

using Markup = FontTest;
constexpr int kAuto = CGsStringBBF::kAuto;

/// Notes each run as "x,y text" in place of drawing it.
struct RunRecorder : CGsStringBBF {
    RunRecorder() : CGsStringBBF(true) {}
    // `text` is the whole string, and a run has no terminator of its own, so it must be cut out by
    // `start` and `length`.
    void Draw(const char* text, int x, int y, int length, int start, int, bool) override {
        runs.push_back(std::to_string(x) + "," + std::to_string(y) + " " +
                       std::string(text + start, length));
    }
    std::vector<std::string> runs;
};

/// A copy with nothing after its terminator, for the address sanitizer to watch.
std::unique_ptr<char[]> exactCopy(const std::string& text) {
    // The block is exactly the text and its terminator, so reading one byte further leaves the
    // allocation. The text must hold no zero byte, since `strcpy` stops there.
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::strcpy(copy.get(), text.c_str());
    return copy;
}

TEST_F(Markup, PlacesItsRuns) {
    // "one two" measures 7 * 6 - 1 = 41 pixels, so it fits a width of 41 and breaks at 40, where
    // the blank vanishes. A colour tag ends a run but adds no width, and a trailing one leaves no
    // empty run. A `!` that starts no known tag is printed. "overflowing" stays whole although it
    // is too wide, while "abcd" is split after three letters.
    const struct {
        const char* text;
        int width;
        Rows runs;
    } cases[] = {
        {"!CHello", 100, {"36,0 Hello"}},
        {"!R한글a"_ko, 100, {"75,0 한글a"_ko}},
        {"!RA!NB!N!LC", 100, {"95,0 A", "93,14 B", "0,28 C"}},
        {"one two", 41, {"0,0 one two"}},
        {"one two", 40, {"0,0 one", "0,14 two"}},
        {"one two", kAuto, {"0,0 one two"}},
        {"가나 다라 마"_ko, 50, {"0,0 가나 다라"_ko, "0,14 마"_ko}},
        {"overflowing", 20, {"0,0 overflowing"}},
        {"overflowing on", 20, {"0,0 overflowing", "0,14 on"}},
        {"abcd", 20, {"0,0 abc", "0,14 d"}},
        {"a!cFF0000bc!cFFFFFF", 100, {"0,0 a", "6,0 bc"}},
        {"Go!! Yes!x!", 100, {"0,0 Go!! Yes!", "54,0 x!"}},
        {"Goal!!Nend", 100, {"0,0 Goal!", "0,14 end"}},
    };
    for (const auto& [text, width, runs] : cases) {
        RunRecorder recorder;
        recorder.DrawBBF(text, 0, 0, width);
        EXPECT_EQ(recorder.runs, runs) << text << " in " << width;
    }
}

TEST_F(Markup, MeasuresWithoutDrawing) {
    // The height is 14 for each shown line less 3, which gives -3 for no lines at all. Tags count
    // as consumed: stopping after "One!N" reports 5 bytes. A skipped first line still counts in
    // `lines`, `consumed` and `widest`, but not in the height. A length of 50 for "ab" ends at the
    // terminator, after 2 bytes.
    const struct {
        const char* text;
        int width, length, maxLines, firstLine;
        std::tuple<int, int, int, int> linesConsumedWidestHeight;
    } cases[] = {
        {"One!NTwo", 100, kAuto, kAuto, 0, {2, 8, 19, 25}},
        {"One!NTwo", 100, kAuto, 1, 0, {1, 5, 17, 11}},
        {"One!NTwo", 100, 4, kAuto, 0, {1, 4, 23, 11}},
        {"Longer!NTwo!Nx", 100, kAuto, 1, 1, {2, 13, 35, 11}},
        {"ab", 100, 50, kAuto, 0, {1, 2, 11, 11}},
        {"", 100, kAuto, kAuto, 0, {0, 0, 0, -3}},
        // Characters wider than the box are not tried again for ever.
        {"가"_ko, 4, kAuto, kAuto, 0, {1, 2, 9, 11}},
        {"a b", 0, kAuto, kAuto, 0, {3, 3, 5, 39}},
    };
    for (const auto& c : cases) {
        tagGsBBFDrawInfo info;
        const int lines = CGsStringBBF(true).DrawBBF(c.text, 0, 0, c.width, c.length, c.maxLines,
                                                     c.firstLine, kAuto, &info);
        EXPECT_EQ(std::tuple(info.lines, info.consumed, info.widest, info.height),
                  c.linesConsumedWidestHeight)
            << c.text;
        EXPECT_EQ(lines, info.lines);
    }
    EXPECT_EQ(boundsOf(kPixelWhite), TGXRECT{});
}

TEST_F(Markup, ASkippedLineStillSetsTheColor) {
    EXPECT_EQ(graphics.DrawTextBBF("!cff0000skipped!NH!c00FF00H", 0, 20, 100, kAuto, kAuto, 1), 2);
    const TGXRECT red = boundsOf(kRed);
    // The skipped line takes no room: the second line is drawn at y = 20 itself, not 14 lower. Its
    // first H is red only because the tag in the skipped line was obeyed.
    EXPECT_GE(red.y, 20);
    EXPECT_LE(red.y + red.h, 31);
    EXPECT_EQ(boundsOf(kGreen), makeRect(red.x + 6, red.y, red.w, red.h));
    EXPECT_EQ(graphics.GetFont()->GetColor(), kGreen);
}

TEST_F(Markup, CountsVisibleBytes) {
    EXPECT_EQ(CGsStringBBF::bbf_strlen("!C!c123456ab"), 2);
    EXPECT_EQ(CGsStringBBF::bbf_strlen("!x"), 2);
    // The Korean letter counts as two bytes and the last `!`, which has no tag letter after it, as
    // one.
    EXPECT_EQ(CGsStringBBF::bbf_strlen("!L가!N!R!"_ko), 3);
    // A colour tag cut short is not counted, and its missing digits must not be looked for behind
    // the terminator.
    EXPECT_EQ(CGsStringBBF::bbf_strlen(exactCopy("a!c12").get()), 1);
}

TEST_F(Markup, StopsAtTheTerminatorWhereverTheTextIsCut) {
    const std::string whole = "!C가 나!cFF0000다 ab!N!R라!"_ko;
    // The cuts fall inside tags and between the two bytes of a Korean letter. The stated length of
    // 100 exceeds the text, so the terminator alone can end the reading.
    for (size_t length = 0; length <= whole.size(); ++length) {
        const auto text = exactCopy(whole.substr(0, length));
        tagGsBBFDrawInfo info;
        CGsStringBBF(false).DrawBBF(text.get(), 0, 0, 20, 100, kAuto, 0, kAuto, &info);
        EXPECT_EQ(info.consumed, static_cast<int>(length));
        EXPECT_EQ(graphics.DrawTextBBF(text.get(), 0, 0, 20), info.lines);
    }
}

TEST_F(Markup, WrapsAndAlignsMixedTextInsideItsBoxWithoutAllocating) {
    const char* body =
        "후반 45분, !cFFD040Harbor Town!cFFFFFF의 10번 선수가 free kick을 성공시켰습니다! 경기는 2 "
        ": 1로 "
        "끝났고 !c60E0FFMVP!cFFFFFF에게 300 G가 지급됩니다.!N!N계속하시겠습니까? (Yes / No)"_ko;
    int x = 10;
    for (const char* alignment : {"!L", "!C", "!R"}) {
        const std::string text = std::string(alignment) + body;
        // Created after `text` is built, so that just the drawing call is counted.
        const support::AllocationCounter allocations;
        const int lines = graphics.DrawTextBBF(text.c_str(), x, 20, 140);
        EXPECT_EQ(allocations.count(), 0u);
        EXPECT_GE(lines, 7);
        // The frame keeps 4 pixels from the text above and below: it starts at 16 for text at 20,
        // and the text ends 3 short of its last 14-pixel line.
        graphics.DrawRect(x - 2, 16, 144, lines * 14 + 5, kGreen);
        // The columns just outside the 140-pixel box must hold no white text. The green frame
        // crosses them without failing the check.
        for (int y = 0; y < 320; ++y) {
            EXPECT_EQ(screen.at(x - 1, y) == kPixelWhite || screen.at(x + 140, y) == kPixelWhite,
                      false)
                << y;
        }
        x += 160;
    }
    support::saveHollinScreenshot("markup_text.png");
}

}  // namespace
