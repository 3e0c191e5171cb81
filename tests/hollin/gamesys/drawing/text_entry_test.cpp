/*
 * Feeds letters and key presses to the text entry and checks what it keeps, shows and draws.
 * Lengths are in bytes, two for a Korean letter, and a letter is kept or dropped whole. A letter
 * still being composed is held apart from the confirmed text until a key such as select settles
 * it. The drawing test also depends on the static frame counter shared by the entries.
 */
#include "hollin/gamesys/text/text_entry.h"

#include "hollin/gamesys/text/korean.h"
#include "hollin/platform/mc/key_codes.h"
#include "tests/hollin/gamesys/drawing/facade_fixture.h"

namespace {

constexpr int32_t kPress = CGsAutomata::kKeyPressEvent;

TEST(TextEntry, TakesWholeLettersUpToItsMaximum) {
    // The order matters: the empty text is ignored, so the last case still finds the text of the
    // one before. A letter that starts below the maximum is taken whole, so eleven letters and a
    // Korean one make 13 bytes with a maximum of 12.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefghijklmnopqrst", "abcdefghijkl"},
        {"가나다라마바사"_ko, "가나다라마바"_ko},
        {"abcdefghijk가"_ko, "abcdefghijk가"_ko},
        {"a\xB0", "a\xB0"},
        {"", "a\xB0"},
    };
    CGsAutomata entry(12);
    for (const auto& [given, kept] : cases) {
        entry.SetText(given);
        EXPECT_STREQ(entry.GetText(), kept);
        EXPECT_STREQ(entry.GetShownText(), kept);
    }
}

TEST(TextEntry, DeletesByLetterAndAddsBlanks) {
    CGsAutomata entry(5);
    // On an empty entry the key is used up, but no blank is added.
    EXPECT_TRUE(entry.HandleInput(kPress, MC_KEY_RIGHT));
    EXPECT_STREQ(entry.GetText(), "");

    entry.SetText("a가나"_ko);
    entry.HandleInput(kPress, MC_KEY_RIGHT);
    EXPECT_STREQ(entry.GetText(), "a가나"_ko) << "the blank is over the maximum";
    entry.DeleteLastLetter();
    entry.HandleInput(kPress, MC_KEY_RIGHT);
    EXPECT_STREQ(entry.GetText(), "a가 "_ko);

    // A disabled entry ignores both `SetText` and keys.
    entry.SetEnabled(false);
    entry.SetText("other");
    EXPECT_FALSE(entry.HandleInput(kPress, MC_KEY_RIGHT));
    EXPECT_STREQ(entry.GetText(), "a가 "_ko);
}

TEST(TextEntry, EachModeHasItsKeys) {
    CGsAutomata entry(12);
    const auto usedKeys = [&entry] {
        std::string used = std::string(entry.GetCurrentModeString()) + ":";
        for (const char key : {'0', '5', '*', '#', 'x'}) {
            used += entry.HandleInput(kPress, key) ? std::string{key} : "";
        }
        return used;
    };
    for (const char* expected : {"1:05", "가:05*#"_ko, "a:5", "A:5"}) {
        EXPECT_EQ(usedKeys(), expected);
        entry.SetCurrentModeNext();
    }
    // The four steps above led back to the first mode, and one step back from there wraps round to
    // the last.
    entry.SetCurrentModePre();
    EXPECT_EQ(entry.GetCurrentMode(), GS_KEY_MODE_UPPER);

    entry.SetText("ab");
    entry.HandleInput(kPress, '5');
    entry.DeleteLastLetter();
    EXPECT_STREQ(entry.GetText(), "ab") << "the letter being composed goes first";
}

TEST(TextEntry, ALoneConsonantMayWaitBeyondTheMaximumUntilItIsConfirmed) {
    CGsAutomata entry(3);
    entry.SetCurrentMode(GS_KEY_MODE_KOREAN, false, false);
    // The text is 2 + 2 = 4 bytes with a maximum of 3. The consonant is tolerated while it could
    // still grow into a syllable; confirming it alone drops it.
    entry.SetText("가ㄴ"_ko);
    entry.HandleInput(kPress, '1');
    EXPECT_STREQ(entry.GetText(), "가ㄴ"_ko);
    entry.HandleInput(kPress, MC_KEY_SELECT);
    EXPECT_STREQ(entry.GetText(), "가"_ko);
}

using TextEntryDrawing = FontTest;

TEST_F(TextEntryDrawing, AFullEntryHasRoomForItsBlinkingCursor) {
    CGsAutomata entry(200);
    entry.SetText((std::string(63, 'H') + "가나"_ko).c_str());
    // The request for 200 is cut to a smaller built-in limit: 63 bytes and one Korean letter fit,
    // the second letter does not.
    ASSERT_EQ(entry.GetTextLength(), 65);

    // The counter is static and may have been advanced elsewhere, so the blink pattern needs a
    // fixed start.
    CGsAutomata::s_uiFrameCnt = 0;
    std::string blink;
    for (int frame = 0; frame < 12; ++frame) {
        screen.fill(0);
        entry.DrawText(400, 50, graphics.GetFont(), kRed, true, GS_ALIGN_RIGHT | GS_ALIGN_BOTTOM,
                       0);
        const TGXRECT ink = boundsOf(kRed);
        // Right-aligned at 400: 63 letters of 6 pixels, then a Korean one of 9 without its
        // spacing.
        EXPECT_EQ(ink.x, 400 - 63 * 6 - 9);
        EXPECT_LE(ink.y + ink.h, 50);
        // The text ends at 400, so ink beyond that column can only be the cursor.
        blink += ink.x + ink.w > 400 ? '|' : '.';
    }
    EXPECT_EQ(blink, "....|||||...");

    for (int i = 0; i < 300; ++i) {
        entry.AddLetter("x", 1);
    }
    EXPECT_EQ(entry.GetTextLength(), 67);
}

}  // namespace
