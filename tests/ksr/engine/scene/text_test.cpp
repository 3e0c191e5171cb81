#include <gmock/gmock.h>

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/containers/ns_dictionary.h"
#include "ksr/engine/scene/image/image_multi_drawer.h"
#include "ksr/engine/scene/text/colored_text.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using testing::ElementsAre;

class TextTest : public testing::Test, protected support::SceneStage {
protected:
    /// Each line is followed by a bar.
    std::string lines() const {
        std::string joined;
        for (const FormattedString* line : text->formattedStrings->each<FormattedString>()) {
            // An empty line thus shows up as two bars in a row.
            joined += line->string->utf8() + "|";
        }
        return joined;
    }

    std::vector<float> glyphLefts() const {
        std::vector<float> lefts;
        // Spaces get no quad, so an index here counts visible glyphs and not characters of the
        // string.
        for (int i = 0; i < text->drawer->numberOfQuadsToDraw; ++i) {
            lefts.push_back(text->drawer->vertices[i].tlX);
        }
        return lefts;
    }

    // Must stay declared before the text, whose initializer uses it.
    Font* font = makeFont();
    Text* text = autoreleased(new Text)->initWithFont(font);
};

// A kerning entry stands in place of the spacing for its ordered pair: "aba" is 10 + 1 + 10 - 4 +
// 10 = 27, with "ab" still spaced by 1. With isWvga set, the lengths 3, 5 and 10 shrink to 2, 3
// and 6 and the kerning to -2, while the vertical offset stays 2.
TEST_F(TextTest, WidthAddsSpacingAndKerningBetweenCharacters) {
    auto* kerning = autoreleased(new NSMutableDictionary)->init();
    kerning->setObjectforKey(NSS(U"-4"), NSS(U"ba"));
    font = makeFont(kerning);
    font->setCharOffsetLineOffsetSpaceWidth(1, 0, 4, 0);
    EXPECT_EQ(font->stringWidth(U""), 0);
    EXPECT_EQ(font->stringWidth(U"a b"), 26);
    EXPECT_EQ(font->stringWidth(U"aba"), 27);
    EXPECT_EQ(font->getCharQuad(U'c'), Font::kNoGlyph) << "in the map, but beyond the quads";

    font->isWvga = true;
    font->setCharOffsetLineOffsetSpaceWidth(3, 5, 10, 2);
    EXPECT_THAT((std::array{font->charOffset, font->lineOffset, font->spaceWidth, font->yOffset}),
                ElementsAre(2, 3, 6, 2));
    EXPECT_EQ(font->stringWidth(U"ba"), 18);
}

// "aaa bbb" is 65 wide, so it fits in 70 but not in 60. A word that is too long stays whole unless
// wrapLongWords is set; then the line ends after the glyph that crosses the limit, which puts
// three glyphs (30) into a width of 25. Spaces at a break vanish, and a final newline opens no
// further line.
TEST_F(TextTest, BreaksIntoLines) {
    const struct {
        const unichar* string;
        float width;
        bool wrapLongWords;
        const char* lines;
    } cases[] = {
        {U"aaa bbb aba", 70, false, "aaa bbb|aba|"},
        {U"aaa bbb aba", 60, false, "aaa|bbb|aba|"},
        {U"aaa bbb aba", 30, false, "aaa|bbb|aba|"},
        {U"aaa bbb aba", Text::kUnlimited, false, "aaa bbb aba|"},
        {U"aa\n\nbb", Text::kUnlimited, false, "aa||bb|"},
        {U"aa\n", 99, false, "aa|"},
        {U"aaaaa", 25, false, "aaaaa|"},
        {U"aaaaa", 25, true, "aaa|aa|"},
        {U"aaa bb", 25, true, "aaa|bb|"},
        {U"a\n  bbbb", 25, false, "a|bbbb|"},
        {U"aa   bbbb", 20, false, "aa|bbbb|"},
    };
    for (const auto& [string, width, wrapLongWords, expected] : cases) {
        text->wrapLongWords = wrapLongWords;
        text->setStringandWidth(NSS(string), width);
        EXPECT_EQ(lines(), expected);
    }
    // The number of lines is capped at 256, however many newlines follow.
    text->setString(NSS(std::u32string(300, U'\n')));
    EXPECT_EQ(text->formattedStrings->count(), 256);
}

// In a box 31 wide, the lines "ab" (20) and "a" (10) leave 11 and 21 free. Centring halves that
// and rounds up: 5.5 becomes 6 and 10.5 becomes 11.
TEST_F(TextTest, AlignsEachLineAndSizesTheBox) {
    const std::pair<int, std::vector<float>> cases[] = {
        {LEFT, {0, 10, 0}}, {HCENTER, {6, 16, 11}}, {RIGHT, {11, 21, 21}}};
    for (const auto& [alignment, lefts] : cases) {
        text->setAlignment(alignment);
        text->setStringandWidth(NSS(U"ab a"), 31);
        EXPECT_EQ(glyphLefts(), lefts);
    }
    EXPECT_EQ(text->drawer->vertices[2].tlY, 14);
    EXPECT_EQ(std::pair(text->width, text->height), std::pair(31, 26));
    // Without a width the box shrinks to the text, 10 + 5 + 5 + 10, so the right alignment still
    // in force shifts nothing.
    text->setString(NSS(U"a  b"));
    EXPECT_THAT(glyphLefts(), ElementsAre(0, 20));
    EXPECT_EQ(std::pair(text->width, text->height), std::pair(30, 12));
}

// The offset of 2.6 becomes 3 on both lines: 0 + 3 and 14 + 3. Adding it once per line would put
// the second at 20.
TEST_F(TextTest, TheFontsVerticalOffsetMovesEveryLineOnceAndIsRounded) {
    font->setCharOffsetLineOffsetSpaceWidth(0, 2, 5, 2.6f);
    text->setStringandWidth(NSS(U"ab\na"), 40);
    std::vector<float> tops;
    for (int i = 0; i < text->drawer->numberOfQuadsToDraw; ++i) {
        tops.push_back(text->drawer->vertices[i].tlY);
    }
    EXPECT_THAT(tops, ElementsAre(3, 3, 17));
    EXPECT_EQ(text->height, 26) << "the offset takes no room";
}

TEST_F(TextTest, AbsentCharactersAndANullStringTakeNoRoom) {
    text->setString(NSS(U"a?b"));
    EXPECT_THAT(glyphLefts(), ElementsAre(0, 10));
    text->setString(nullptr);
    EXPECT_THAT(glyphLefts(), ElementsAre());
    EXPECT_EQ(text->width, 0);
}

// Two lines need a height of 26, so only the first remains under the limit of 21. After "ab" the
// three dots fit behind the text, from 20 to 26.
TEST_F(TextTest, CutTextEndsInDotsThatMayReplaceItsLastCharacter) {
    text->maxHeight = 21;
    text->setStringandWidth(NSS(U"ab\na"), 40);
    EXPECT_THAT(glyphLefts(), ElementsAre(0, 10, 20, 22, 24));
    EXPECT_EQ(text->height, 21);
    // "aba" already fills the 30, so the first dot takes the place of the last glyph; the right
    // edge at 22 proves that the third quad is a dot.
    text->setStringandWidth(NSS(U"aba\na"), 30);
    EXPECT_THAT(glyphLefts(), ElementsAre(0, 10, 20, 22, 24));
    EXPECT_EQ(text->drawer->vertices[2].trX, 22);
}

TEST_F(TextTest, ColourTagsBecomeChangesAtGlyphPositions) {
    ColoredText* colored = autoreleased(new ColoredText)->initWithFont(font);
    // This change must be gone after the next call, which starts a fresh list.
    colored->setStringandWidth(NSS(U"[#123456]a"), 200);
    // Positions count glyphs without spaces and newlines, so the "b" of the second line is at 3.
    // Both tags before it are kept in order, and the unfinished tag at the end stays in the text.
    colored->setStringandWidth(NSS(U"[#ff0000]ab a\n[#000000][#0033FF]b[#ff"), 200);
    EXPECT_EQ(colored->getString()->utf8(), "ab a\nb[#ff");

    std::vector<std::pair<int, RGBAColor>> changes;
    for (const ColorChange* change : colored->colorChanges->each<ColorChange>()) {
        changes.emplace_back(change->position, change->color);
    }
    EXPECT_THAT(changes, ElementsAre(std::pair(0, redRGBA), std::pair(3, blackRGBA),
                                     std::pair(3, RGBAColor{0, 0.2f, 1, 1})));
}

}  // namespace
