// The sample pictures and texts, as the game loads them in each language and resolution.
#include <gtest/gtest.h>

#include <tuple>

#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/image/image.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/game/shell/catalogue/boxes.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/catalogue/menu_strings.h"
#include "tests/support/ksr/puzzle_game.h"

namespace {

// Measures in the big font, so the limits below hold for labels drawn in that font.
float widthOf(int string) {
    return fontWithResID(FONT_BIG)->stringWidth(menuString(string));
}

// Launches the game anew for each pair of language and resolution; the flag selects the larger
// surface of 480 by 800.
class SampleArt : public testing::TestWithParam<std::tuple<int, bool>> {
protected:
    SampleArt() {
        const auto [language, highResolution] = GetParam();
        // Language and surface size have to be set before launch(), because the pictures and texts
        // are loaded to match them.
        game.language = language;
        if (highResolution) {
            game.surfaceWidth = 480;
            game.surfaceHeight = 800;
        }
        game.launch();
    }

    support::PuzzleGame game;
};

TEST_P(SampleArt, HasAGlyphForEveryCharacterOfTheMenus) {
    for (int string = 0; string < kMenuStringCount; ++string) {
        // Stops here on a missing string, since the next line reads its characters.
        ASSERT_NE(menuString(string), nullptr) << string;
        for (const unichar character : menuString(string)->characters()) {
            for (const int font : {FONT_BIG, FONT_SMALL}) {
                // Spaces and line breaks are exempt, as they need no picture. Any other character
                // must be in both fonts, whichever of them a menu uses.
                EXPECT_TRUE(character == U' ' || character == U'\n' ||
                            fontWithResID(font)->getCharQuad(character) != Font::kNoGlyph)
                    << "string " << string << ", character " << static_cast<int>(character);
            }
        }
    }
}

TEST_P(SampleArt, HasLabelsThatFitTheirButtonsAndBoxes) {
    // Taken off the button's width once, for both sides together: a button 100 wide leaves 92 for
    // its label.
    constexpr float kRim = 8;
    for (const int label :
         {STRING_PLAY, STRING_OPTIONS, STRING_RESET, STRING_ABOUT, STRING_MUSIC_ON,
          STRING_MUSIC_OFF, STRING_SOUND_ON, STRING_SOUND_OFF, STRING_CONTINUE, STRING_SKIP_LEVEL,
          STRING_LEVEL_SELECT, STRING_MAIN_MENU}) {
        EXPECT_LE(widthOf(label), getQuadSize(IMAGE_MENU_BUTTON_DEFAULT, 0).x - kRim) << label;
    }
    for (const int label : {STRING_REPLAY, STRING_NEXT, STRING_MENU}) {
        EXPECT_LE(widthOf(label), getQuadSize(IMAGE_MENU_BUTTON_SHORT, 0).x - kRim) << label;
    }
    constexpr float kNamePlateWidth = 184;
    for (int box = 0; box < kBoxCount; ++box) {
        // The titles have consecutive ids, so the box number is simply added to the first.
        EXPECT_LE(widthOf(STRING_FIRST_BOX_TITLE + box), kNamePlateWidth) << box;
    }
}

TEST_P(SampleArt, HasTheSizesThatCollisionsAreMeasuredIn) {
    // The pictures measured below include those of a level, which are loaded on the way into one.
    game.enterLevel(0, 0);
    const std::tuple<int, int, int> uncutSizes[] = {
        {IMAGE_CANDY_01, 128, 134},      {IMAGE_CANDY_02, 128, 134},
        {IMAGE_CANDY_03, 128, 134},      {IMAGE_CHAR_ANIMATIONS, 206, 200},
        {IMAGE_BUBBLE_ATTACHED, 57, 57}, {IMAGE_CHAR_ANIMATIONS_IDLE, 206, 200},
        {IMAGE_PUMP, 245, 247}};
    for (const auto& [id, width, height] : uncutSizes) {
        // The cast drops any fraction, so a width of 128.5 would still count as 128.
        EXPECT_EQ(static_cast<int>(textureWithResID(id)->preCutWidth), width) << id;
        EXPECT_EQ(static_cast<int>(textureWithResID(id)->preCutHeight), height) << id;
    }
    const std::pair<int, int> lengths[] = {
        {IMAGE_STAR_IDLE, 74},   {IMAGE_SPIKES_01, 50},  {IMAGE_ROTATABLE_SPIKES_04, 200},
        {IMAGE_ELECTRODES, 230}, {IMAGE_BOUNCER_01, 50}, {IMAGE_BOUNCER_02, 100}};
    for (const auto& [id, length] : lengths) {
        // Compared with a tolerance, as the size is a float: 74.05 passes for 74, but 74.2 does
        // not.
        EXPECT_NEAR(getQuadSize(id, 0).x, length, 0.1) << id;
    }
}

// Four languages in two resolutions give eight runs of each test.
INSTANTIATE_TEST_SUITE_P(EveryEdition, SampleArt,
                         testing::Combine(testing::Values<int>(LANG_EN, LANG_RU, LANG_DE, LANG_FR),
                                          testing::Bool()));

}  // namespace
