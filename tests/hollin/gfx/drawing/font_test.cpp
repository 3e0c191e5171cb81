/*
 * Tests the bitmap font from character conversion through composition of Hangul syllables to
 * layout, file loading and clipping. Most fonts are built in memory with a single dot per glyph,
 * so a drawn text reduces to a short list of coordinates that shows which glyphs were chosen and
 * where they went. The fixture registers such fonts as assets, loads them through create(), and
 * reads the dots back while wiping the screen for the next draw. Drawing and measuring are run on
 * the same texts, because both must break lines in the same places.
 */
#include <gtest/gtest.h>

#include "formats/font_writer.h"
#include "hollin/gfx/font/bitmap_font.h"
#include "hollin/gfx/font/johab.h"
#include "tests/hollin/gfx/drawing/small_screen.h"
#include "tests/support/hollin/hollin_shell.h"
#include "tests/support/hollin/korean_text.h"

namespace {

using formats::Bytes;
using support::cp949;
using Dots = std::vector<std::pair<int, int>>;

constexpr Pixel16 kInk = 0x1234;

/// Glyphs that are one dot in their corner.
Bytes cornerFont(int count, int width, int height) {
    formats::Glyph glyph(width, height);
    glyph.ink(0, 0);
    return formats::writePlainFont(std::vector(count, glyph));
}

/// A font whose syllables show how they were composed. Each jamo is a dot whose x is its number,
/// and whose y is its set: from row 0 for an initial, 20 for a vowel and 30 for a final.
formats::HangulFont tellTaleFont(HangulType type) {
    // Glyphs are numbered set by set. With 19 initials, glyph 24 is jamo 5 of set 1 and gets its
    // dot at (5, 1).
    const auto glyphs = [](int sets, int count, int firstRow) {
        std::vector<formats::Glyph> result(sets * count, {27, 40});
        for (int i = 0; i < sets * count; ++i) {
            result[i].ink(i % count, firstRow + i / count);
        }
        return result;
    };
    const JamoSets sets = requiredSetCounts(type);
    formats::HangulFont font{type, type != HANGUL_TYPE_1, glyphs(sets.initial, kInitialCount, 0),
                             glyphs(sets.vowel, kVowelCount, 20),
                             glyphs(sets.final, kFinalCount, 30)};
    // Finals normally move 10 pixels right, so ㄹ, number 7, appears at x 17. The shift of 200 is
    // wider than the glyph and is expected to count as none: in 깅 the final, number 20, stays at x
    // 20.
    font.finalShifts.fill(10);
    font.finalShifts[13] = 0;    // ㅜ
    font.finalShifts[20] = 200;  // ㅣ
    // ㄹ gets a class of its own so that choices made by class become visible. 롤 and 록 share
    // initial and vowel, yet in type 1 they take vowel sets 2 and 4 because their finals differ in
    // class.
    font.initialClasses.fill(1);
    font.initialClasses[5] = 3;  // ㄹ
    font.finalClasses.fill(1);
    font.finalClasses[7] = 3;  // ㄹ
    return font;
}

// All jamo carry their dot in the same corner, so a composed syllable without shifts still shows
// as one dot. Type 3 is given 10, 4 and 2 sets.
Bytes cornerHangulFont() {
    formats::Glyph corner(9, 11);
    corner.ink(0, 0);
    return formats::writeHangulFont({HANGUL_TYPE_3, true, std::vector(10 * kInitialCount, corner),
                                     std::vector(4 * kVowelCount, corner),
                                     std::vector(2 * kFinalCount, corner)});
}

/// Advances are 6 for ASCII, 10 for Hangul and 8 for a symbol; lines are 14 apart.
class Font : public testing::Test {
protected:
    // The symbol font is registered but not loaded, so by default symbols have no glyphs.
    Font() {
        shell.addAsset("hangul", cornerHangulFont());
        shell.addAsset("ascii", cornerFont(kAsciiGlyphCount, 5, 9));
        shell.addAsset("extra", cornerFont(kExtraGlyphCount, 7, 7));
        create("hangul", "ascii", nullptr);
    }

    // Deletes the previous font first, so a test may call this again with other parts. A null name
    // leaves that part out.
    void create(const char* hangul, const char* ascii, const char* extra) {
        font.Delete();
        ASSERT_EQ(font.Create(hangul, ascii, extra), 0);
        font.SetColor(kInk);
        // Glyph widths of 5, 9 and 7 plus this one pixel give the advances 6, 10 and 8. The
        // tallest glyph, 11 rows, plus 3 gives the line distance of 14.
        font.SetHSpace(1);
        font.SetVSpace(3);
    }

    /// The inked pixels of the screen's corner in reading order, which are then wiped.
    Dots takeDots() {
        Dots dots;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 100; ++x) {
                // Every pixel in the scanned 100 by 60 corner is reset, but only those of exactly
                // this ink are reported. Glyphs drawn in another colour vanish from the list.
                if (std::exchange(screen.at(x, y), 0) == kInk) {
                    dots.emplace_back(x, y);
                }
            }
        }
        return dots;
    }

    Dots draw(const std::string& text, int width = 0, bool dropBlanks = true) {
        // The closing true goes with CP949 text. Tests that pass Johab bytes give false.
        font.DrawText(text.c_str(), -1, 0, 0, width, dropBlanks, true);
        return takeDots();
    }

    std::pair<int, int> measure(const std::string& text, int width = 0, bool dropBlanks = true) {
        // Starts at -1 so that a size that was never written cannot pass for an empty text's 0.
        // The return value must equal the number of bytes in the text.
        std::pair size(-1, -1);
        EXPECT_EQ(
            font.CalcDrawSize(text.c_str(), -1, &size.first, &size.second, width, dropBlanks, true),
            static_cast<int>(text.size()));
        return size;
    }

    support::HollinShell shell;
    support::HollinScreen screen;
    CGxBFont font;
};

// The pairs sit at the borders of the convertible ranges. 0xA8CD to 0xA8D6 give ten symbols from
// 0xFC01 and 0xA3B0 to 0xA3B8 nine more up to 0xFC13; the codes just past each range give -1.
// 0xC9A1 comes back unchanged.
TEST(KS2TG, GivesTheStandardJohabCodes) {
    const std::pair<int, int> cases[] = {
        {0xB0A1, 0x8861}, {0xC8FE, 0xD3B7}, {0xA4A1, 0x8841}, {0xA4A3, 0x8444},
        {0xA4BF, 0x8461}, {0xA4D3, 0x87A1}, {0xA8CD, 0xFC01}, {0xA8D6, 0xFC0A},
        {0xA3B0, 0xFC0B}, {0xA3B8, 0xFC13}, {0xB0A0, -1},     {0xC8FF, -1},
        {0xA4D4, -1},     {0xA8D7, -1},     {0xA3B9, -1},     {0xC9A1, 0xC9A1},
    };
    for (const auto& [code, johab] : cases) {
        EXPECT_EQ(KS2TG(code), johab) << std::hex << code;
    }
}

// Each expected dot names a jamo and its set. For 각 in type 1, (0, 5) is initial 0 of set 5, (0,
// 21) is vowel 0 of set 1, and (10, 30) is final 0 of set 0 moved by 10. A jamo standing alone
// draws a single glyph.
TEST_F(Font, ComposesASyllableFromTheSetsOfItsType) {
    const struct {
        int type;
        const char* syllable;
        Dots jamo;
    } cases[] = {
        {1, "가", {{0, 0}, {0, 20}}},
        {1, "고", {{0, 1}, {8, 20}}},
        {1, "훼", {{18, 4}, {15, 20}}},
        {1, "각", {{0, 5}, {0, 21}, {10, 30}}},
        {1, "객", {{0, 5}, {1, 21}, {10, 30}}},
        {1, "롤", {{5, 6}, {8, 22}, {17, 31}}},
        {1, "괄", {{0, 11}, {9, 25}, {17, 31}}},
        {1, "록", {{5, 6}, {8, 24}, {10, 33}}},
        {1, "국", {{0, 8}, {13, 23}, {0, 32}}},
        {1, "깅", {{0, 5}, {20, 21}, {20, 30}}},
        {1, "ㄱ", {{2, 0}}},
        {1, "ㅏ", {{0, 26}}},
        {1, "ㄳ", {{2, 30}}},
        {2, "개", {{0, 1}, {1, 20}}},
        {2, "객", {{0, 7}, {1, 21}, {10, 30}}},
        {2, "롤", {{5, 8}, {8, 22}, {17, 30}}},
        {2, "룩", {{5, 8}, {13, 24}, {0, 35}}},
        {3, "객", {{0, 7}, {1, 21}, {10, 30}}},
        {3, "곽", {{0, 9}, {9, 22}, {10, 30}}},
        {3, "국", {{0, 8}, {13, 22}, {0, 31}}},
        {3, "ㅏ", {{0, 23}}},
        {4, "롤", {{5, 10}, {8, 23}, {17, 31}}},
        {4, "굴", {{0, 12}, {13, 25}, {7, 33}}},
    };
    for (const auto& [type, syllable, jamo] : cases) {
        // Each case replaces the asset, and create() then loads the font anew.
        shell.addAsset("tell-tale", writeHangulFont(tellTaleFont(static_cast<HangulType>(type))));
        create("tell-tale", nullptr, nullptr);
        EXPECT_EQ(draw(cp949(syllable)), jamo) << syllable << " in type " << type;
        // The same syllable in Johab must choose the same glyphs, so both encodings have to meet
        // before composition.
        font.DrawText(support::johab(syllable).c_str(), -1, 0, 0, 0, true, false);
        EXPECT_EQ(takeDots(), jamo) << syllable << " as Johab";
    }
}

// In "A BC" the C starts at 18 and ends at 23, so width 23 holds it and 22 moves the whole word
// down. "ABC" stays in one piece even at width 8, whereas Hangul may break between any two
// syllables. A line's last glyph counts without its spacing: 가나 takes 10 + 9 = 19.
TEST_F(Font, LaysOutAndMeasuresText) {
    const struct {
        const char* text;
        int width;
        Dots glyphs;
        std::pair<int, int> size;
    } cases[] = {
        {"", 0, {}, {0, 0}},
        {"AB", 0, {{0, 0}, {6, 0}}, {11, 11}},
        {"A\n B", 0, {{0, 0}, {0, 14}}, {5, 25}},
        {"가·A", 0, {{0, 0}, {10, 0}, {16, 0}}, {21, 11}},
        {"A BC", 23, {{0, 0}, {12, 0}, {18, 0}}, {23, 11}},
        {"A BC", 22, {{0, 0}, {0, 14}, {6, 14}}, {11, 25}},
        {"ABC", 8, {{0, 0}, {6, 0}, {12, 0}}, {17, 11}},
        {"가나다", 19, {{0, 0}, {10, 0}, {0, 14}}, {19, 25}},
        {"가", 8, {{0, 14}}, {9, 25}},
        {"A９B", 0, {{0, 0}, {6, 0}}, {12, 11}},
        {"AB ", 23, {{0, 0}, {6, 0}}, {17, 11}},
    };
    for (const auto& [text, width, glyphs, size] : cases) {
        EXPECT_EQ(draw(cp949(text), width), glyphs) << text;
        EXPECT_EQ(measure(cp949(text), width), size) << text;
    }
    // With blanks kept, the leading space takes its 6 pixels. In the table above, a blank at the
    // start of a new line is dropped.
    EXPECT_EQ(draw(" A", 0, false), (Dots{{6, 0}}));
    EXPECT_EQ(measure(" A", 0, false), std::pair(11, 11));
}

TEST_F(Font, SkipsThePartsThatItLacks) {
    create(nullptr, nullptr, "extra");
    // Without Hangul and ASCII parts, A, the blank and 가 take no room, so ⓐ lands at 0. ９ has no
    // glyph but still takes one symbol's advance of 8, which puts ８ at 16.
    EXPECT_EQ(draw(cp949("A 가ⓐ９８")), (Dots{{0, 0}, {16, 0}}));
    font.DrawText("\xFC\x14\xFC\x13", -1, 0, 0, 0, true, false);
    EXPECT_EQ(takeDots(), (Dots{{8, 0}})) << "the twentieth symbol only takes room";
}

TEST_F(Font, StopsAtALeadByteThatEndsTheText) {
    // The array has no terminating zero, so the given length of 2 is the only end. Looking for a
    // second byte after 0xB0 would read beyond it.
    const std::vector<char> text = {'A', '\xB0'};
    font.DrawText(text.data(), 2, 0, 0, 0, true, true);
    EXPECT_EQ(takeDots(), (Dots{{0, 0}}));
    int width = 0;
    // Also checks that the height may be left out by passing null.
    font.CalcDrawSize(text.data(), 2, &width, nullptr, 0, true, true);
    EXPECT_EQ(width, 5);
}

TEST_F(Font, LetsAParserTakeBytes) {
    struct InkSwitch final : CGxBFontParser {
        bool IsControlByte(uint8_t byte) override { return byte == '^'; }
        bool ConsumeByte(uint8_t byte, CGxBFont* font) override {
            // Each caret flips the lowest colour bit. B is drawn in the other ink and is missing
            // from the dots, and the second caret restores the colour for C.
            font->SetColor(byte == '^' ? font->GetColor() ^ 1 : font->GetColor());
            return byte == '^';
        }
    } parser;
    font.SetParser(&parser);
    EXPECT_EQ(draw("A ^B^C", 23), (Dots{{0, 0}, {18, 0}}));
    // The carets must take no width: C starts at 18 and ends at 23, which just fits.
    EXPECT_EQ(measure("A ^B^C", 23), std::pair(23, 11));
}

TEST_F(Font, ReadsHangulFilesMadeByHand) {
    // Glyphs of 4 x 2 pixels, one byte each: the top row in the high four bits.
    struct Ink {
        size_t at;
        uint8_t bits;
    };
    // Lays out a head, the glyph bytes, then one table byte per vowel, initial and final in that
    // order. The inked bytes are set last, at offsets from the start of the file.
    const auto file = [](Bytes head, size_t glyphs, std::vector<Ink> inks) {
        Bytes bytes = std::move(head);
        const size_t tablesAt = bytes.size() + glyphs;
        bytes.resize(tablesAt + kVowelCount + kInitialCount + kFinalCount, 0);
        std::fill_n(bytes.begin() + tablesAt, kVowelCount, 2);  // Finals move two pixels on...
        bytes[tablesAt + 9] = 0;                                // ...except below ㅘ.
        std::fill_n(bytes.begin() + tablesAt + kVowelCount, kInitialCount + kFinalCount, 1);
        for (const Ink& ink : inks) {
            bytes[ink.at] = ink.bits;
        }
        return bytes;
    };
    // No head: type 1 with 12, 7 and 4 sets, whose glyphs start at 2, 230 and 377.
    shell.addAsset("bare", file({4, 2}, 483,
                                {{2 + 0, 0x80},       // ㄱ of initial set 0
                                 {230 + 0, 0x01},     // ㅏ of vowel set 0
                                 {2 + 5 * 19, 0x40},  // ㄱ of initial set 5
                                 {230 + 21, 0x02},    // ㅏ of vowel set 1
                                 {377 + 0, 0x80}}));  // ㄱ of final set 0
    // Type 3 with 10, 4 and 2 sets, whose glyphs start at 16, 206 and 290.
    shell.addAsset("headed", file({'B', 'F', 'T', 3, 4, 2, 10, 4, 2, 9, 9, 9, 9, 9, 9, 9}, 328,
                                  {{16 + 9 * 19, 0x80},       // ㄱ of initial set 9
                                   {206 + 2 * 21 + 9, 0x01},  // ㅘ of vowel set 2
                                   {290 + 27, 0x08}}));       // ㄱ of final set 1
    create("bare", nullptr, nullptr);
    // 가 gives (0, 0) and (3, 1). 각 starts at 4 + 1 = 5: its initial's bit 0x40 is at (6, 0), its
    // vowel's 0x02 at (7, 1), and its final, shifted by 2, at (7, 0).
    EXPECT_EQ(draw(cp949("가각")), (Dots{{0, 0}, {6, 0}, {7, 0}, {3, 1}, {7, 1}}));
    create("headed", nullptr, nullptr);
    // Below ㅘ the final is not shifted, so its bit 0x08 stays at (0, 1).
    EXPECT_EQ(draw(cp949("곽")), (Dots{{0, 0}, {0, 1}, {3, 1}}));
}

TEST_F(Font, RefusesAShortOrInconsistentFile) {
    const auto refuses = [&](const Bytes& file, CGxBFont::PartLoader loader) {
        // Loads into a temporary font through a member pointer, so one failed attempt cannot
        // affect the next.
        return !(CGxBFont().*loader)(file.data(), static_cast<int>(file.size()));
    };
    const std::pair<Bytes, CGxBFont::PartLoader> files[] = {
        {cornerHangulFont(), &CGxBFont::SetHanFont},
        {cornerFont(kAsciiGlyphCount, 5, 9), &CGxBFont::SetEngFont},
        {cornerFont(kExtraGlyphCount, 7, 7), &CGxBFont::SetExtraFont},
    };
    for (const auto& [file, loader] : files) {
        EXPECT_FALSE(refuses(file, loader));
        // Every shorter, non-empty beginning of a valid file must be rejected, wherever it is cut.
        for (size_t size = 1; size < file.size(); ++size) {
            ASSERT_TRUE(refuses({file.begin(), file.begin() + size}, loader)) << size;
        }
    }
    // Unknown types, no width, too large a glyph, too few sets of each kind.
    for (const auto& [offset, value] :
         {std::pair(3, 0), {3, 5}, {4, 0}, {5, 255}, {6, 9}, {7, 3}, {8, 1}}) {
        Bytes file = cornerHangulFont();
        // Made far longer than needed, so that a refusal comes from the changed head byte and not
        // from missing data.
        file.resize(200000);
        file[offset] = static_cast<uint8_t>(value);
        EXPECT_TRUE(refuses(file, &CGxBFont::SetHanFont)) << offset;
    }
}

TEST_F(Font, IsNotCreatedWithoutEveryPartNamed) {
    // The block count is taken before the failing calls, to show that a part loaded before the
    // failure is released again.
    const int blocks = alocCount;
    // Starts out non-null so that the check below proves the failing call cleared it.
    CGxBFont* created = &font;
    EXPECT_EQ(GxCreateBFont("missing", "ascii", nullptr, created), -1);
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(GxCreateBFont(nullptr, nullptr, nullptr, created), -1);
    EXPECT_EQ(alocCount, blocks);
}

TEST(FontClip, CutsAGlyphAtEveryEdgeBelowTheReservedRows) {
    // Three columns and four rows: 101 010 111 001.
    Bytes file = {3, 4, 0b10101011, 0b10010000};
    // Two bytes per glyph after a two-byte head. The shape is the first glyph, which is the one
    // that "!" draws.
    file.resize(2 + 2 * kAsciiGlyphCount);
    const Dots ink = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}};
    support::HollinShell shell;
    shell.addAsset("ascii", file);
    for (const int depth : {16, 32}) {
        SmallScreen screen(depth);
        CGxBFont font;
        ASSERT_EQ(font.Create(nullptr, "ascii", nullptr), 0);
        font.SetColor(0xABCDEF);
        font.SetClipRect(&screen.record().clip);
        // Expected pixels accumulate over the six positions, as the screen is not wiped between
        // draws.
        Pixels expected = SmallScreen::background();
        for (const auto& [x, y] : Dots{{3, 2}, {30, 1}, {2, 21}, {31, 20}, {15, 10}, {-9, 40}}) {
            font.DrawText("!", -1, x, y, 0, true, true);
            for (const auto& [i, j] : ink) {
                if (screen.shows(x + i, y + j)) {
                    // At 16 bits only the low half of the colour is stored.
                    expected[screen.indexOf(x + i, y + j)] = depth == 16 ? 0xCDEF : 0xABCDEF;
                }
            }
        }
        EXPECT_EQ(screen.pixels(), expected);

        // The stored rectangle is not a plain copy: columns -5 to 93 are cut to 0 to 39, and a
        // rectangle wholly right of the screen becomes the full 40 by 28 area.
        for (const auto& [wanted, stored] :
             {std::pair(TGXRECT{-5, -5, 99, 10}, TGXRECT{0, 0, 40, 7}),
              {{50, 0, 5, 5}, {0, 2, 40, 28}}}) {
            font.SetClipRect(&wanted);
            EXPECT_EQ(*font.GetClipRect(), stored);
        }
    }
}

}  // namespace
