/*
 * Drives the main menu and the views reached from it, and compares what they show, store and ask
 * of the shell. `press` taps a visible button with a finger and waits until the change of view is
 * over, while `onButtonPressed` hands the id straight to the screen, so a test can look in before
 * that change or start from another view. Requests to the shell gather in a record that
 * `takeCalls` empties, so what a check sees depends on when it was last emptied.
 */
#include "ksr/engine/app/application.h"
#include "ksr/game/build_settings.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "tests/ksr/game/shell/menu/menu_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MainMenuTest : public MenuFixture {
protected:
    static TouchImage* candy() { return all<TouchImage>().at(0); }

    /// Each quad that the logo's candy changes to in that time.
    std::vector<int> candyChanges(int milliseconds) {
        std::vector<int> changes;
        for (int passed = 0; passed < milliseconds; passed += kFrameMilliseconds) {
            // Compared around a single frame, so the quad already on show at the start is not
            // listed.
            const int before = candy()->quadToDraw;
            frame();
            if (candy()->quadToDraw != before) {
                changes.push_back(candy()->quadToDraw);
            }
        }
        return changes;
    }
};

TEST_F(MainMenuTest, TheFirstPlayShowsTheIntroAndThenTheStrip) {
    openWith({{"PREFS_LAST_PACK", 3}});
    // Not `press`, which would wait until the movie view had already given way to the strip.
    menuScreen().onButtonPressed(MENU_BUTTON_PLAY);
    EXPECT_EQ(view(), MENU_VIEW_MOVIE);
    EXPECT_THAT(takeCalls(), ElementsAre("playSoundLooped(23, false)", "stopMusic()",
                                         HasSubstr("intro.mp4"), HasSubstr("PLAY_PRESSED")));
    settle();
    EXPECT_EQ(view(), MENU_VIEW_PACK_SELECT);
    // The strip opens at the box stored last: 3 * 250 = 750.
    EXPECT_EQ(menuScreen().packContainer->getScroll().x, 750);
    EXPECT_THAT(calls, ElementsAre(HasSubstr("menu_music.ogg"), "showBanner()"));
}

TEST_F(MainMenuTest, OnceTheFirstLevelIsWonTheIntroComesBeforeThatLevelInstead) {
    openWith({{"SCORE_0_0", 1000}});
    press(MENU_BUTTON_PLAY);
    EXPECT_EQ(view(), MENU_VIEW_PACK_SELECT);
    EXPECT_FALSE(called("intro.mp4"));

    enterLevel(0, 0);
    EXPECT_EQ(countCalls("intro.mp4"), 1);
    // The movie manager must not keep pointing to a delegate once the intro is over.
    EXPECT_EQ(Application::sharedMovieMgr()->delegate, nullptr);
}

TEST_F(MainMenuTest, AMissingLevelAfterTheIntroLeadsBackToTheGridAndItsMusic) {
    // Files count from one, so this is level 0 of box 0. The intro has stopped the music by the
    // time the level turns out to be missing, so the menu has to start it again.
    files.erase("1_1.xml");
    openWith({{"SCORE_0_0", 1000}});
    menuScreen().onButtonPressed(MENU_BUTTON_BOX_FIRST);
    menuScreen().onButtonPressed(MENU_BUTTON_LEVEL_FIRST);
    run(1000);
    EXPECT_EQ(view(), MENU_VIEW_LEVEL_SELECT);
    EXPECT_THAT(calls.back(), HasSubstr("menu_music.ogg"));
}

TEST_F(MainMenuTest, OutsideButtonsReachTheShellAndLogTheirEvent) {
    open();
    const std::tuple<int, std::string, std::string> cases[] = {
        {MENU_BUTTON_VANTLE, "activateScorerUI()", "VANTLE_PRESSED"},
        {MENU_BUTTON_TWITTER, "loadUrl(\"" + NSS(kMicroblogPage)->utf8(), "TWITTER_PRESSED"},
        {MENU_BUTTON_FACEBOOK, "loadUrl(\"" + NSS(kSocialPage)->utf8(), "FACEBOOK_PRESSED"},
    };
    for (const auto& [button, request, event] : cases) {
        menuScreen().onButtonPressed(button);
        EXPECT_THAT(takeCalls(),
                    ElementsAre(HasSubstr("playSound"), HasSubstr(request), HasSubstr(event)));
    }
}

// The click is heard when sound is switched off, because it comes before the change. The next
// press, on the music switch, makes no click, as the sound is off by then.
TEST_F(MainMenuTest, TheSwitchesShowAndChangeWhatIsStored) {
    openWith({{"MUSIC_ON", false}});
    press(MENU_BUTTON_OPTIONS);
    EXPECT_THAT(texts(), ElementsAre("s9", "s8", "s5", "s4"));
    takeCalls();

    press<ToggleButton>(MENU_BUTTON_SOUND);
    EXPECT_THAT(takeCalls(), ElementsAre("playSoundLooped(23, false)",
                                         R"(setBooleanforKey("SOUND_ON", false, true))",
                                         HasSubstr("SOUNDOFF_PRESSED")));
    press<ToggleButton>(MENU_BUTTON_MUSIC);
    EXPECT_THAT(takeCalls(), ElementsAre(R"(setBooleanforKey("MUSIC_ON", true, true))",
                                         HasSubstr("MUSICON_PRESSED"), HasSubstr("menu_music")));
    EXPECT_THAT(texts(), ElementsAre("s10", "s7", "s5", "s4"));
    press<ToggleButton>(MENU_BUTTON_MUSIC);
    EXPECT_TRUE(called("MUSICOFF_PRESSED") && called("stopMusic"));
}

TEST_F(MainMenuTest, TheBackKeyLeadsUpFromEveryView) {
    open();
    const std::pair<int, int> cases[] = {
        {MENU_BUTTON_OPTIONS, MENU_VIEW_MAIN},          {MENU_BUTTON_ABOUT, MENU_VIEW_OPTIONS},
        {MENU_BUTTON_RESET, MENU_VIEW_OPTIONS},         {MENU_BUTTON_PLAY, MENU_VIEW_MAIN},
        {MENU_BUTTON_BOX_FIRST, MENU_VIEW_PACK_SELECT},
    };
    // Rows follow on from the view in which the one before ended: About is opened from the
    // options. The last way back, from the grid, must also delete that view and release the cover
    // picture of the box.
    for (const auto& [wayIn, above] : cases) {
        menuScreen().onButtonPressed(wayIn);
        settle();
        takeCalls();
        pressBack();
        EXPECT_EQ(view(), above) << wayIn;
        EXPECT_TRUE(called("showBanner")) << wayIn;
    }
    EXPECT_EQ(menuScreen().getView(MENU_VIEW_LEVEL_SELECT), nullptr);
    EXPECT_FALSE(textureWithResID(boxCoverImage(0)));
}

TEST_F(MainMenuTest, ResettingLocksTheBoxesAgain) {
    openWith({{"UNLOCKED_1_0", 1}});
    // A box that can be pressed has a button id, here 17; a locked one has -1. Answering no must
    // therefore leave 17 in place, and answering yes must bring back the lock.
    press(MENU_BUTTON_OPTIONS);
    for (const auto& [answer, secondBox] :
         {std::pair{MENU_BUTTON_RESET_NO, 17}, std::pair{MENU_BUTTON_RESET_YES, -1}}) {
        press(MENU_BUTTON_RESET);
        press(answer);
        EXPECT_EQ(view(), MENU_VIEW_OPTIONS);
        EXPECT_EQ(menuScreen().packElements[1]->buttonID, secondBox);
    }
    EXPECT_EQ(countCalls("RESETYES_PRESSED"), 1);
}

TEST_F(MainMenuTest, TheAboutTextScrollsUntilItEndsOrIsTouched) {
    open();
    ScrollableContainer* about = menuScreen().aboutContainer;
    // Leaves exactly 40 to scroll, which is where the untouched text must stop.
    about->container->height = about->height + 40;
    for (const bool touched : {false, true}) {
        menuScreen().onButtonPressed(MENU_BUTTON_ABOUT);
        EXPECT_EQ(about->getScroll().y, 0);
        settle();
        const float start = about->getScroll().y;
        run(10 * kFrameMilliseconds);
        // The text moves by half a unit a frame, so ten frames make 5. After a touch it stays
        // there instead of gliding on, and opening the view again starts it from 0.
        EXPECT_EQ(about->getScroll().y, start + 5);
        if (touched) {
            tap({300, 10});
        }
        run(2000);
        EXPECT_EQ(about->getScroll().y, touched ? start + 5 : 40);
    }
}

TEST_F(MainMenuTest, TheAboutTextGetsTheVersionAndNothingMoreWhateverItAsksFor) {
    open();
    ScrollableContainer* container = nullptr;
    // The text asks for four values but only the version is filled in. The other placeholders must
    // not read arguments that were never passed; they add no more than a space.
    menuScreen().createScrollableViewWithText(NSS(U"v%@%@|%@%d"), &container, 0);
    EXPECT_THAT(texts(container), ElementsAre("v1.2 |"));
}

TEST_F(MainMenuTest, TheHandDemonstratesTheCandyUntilThePlayerHasChangedIt) {
    open();
    run(2500);
    EXPECT_FALSE(menuScreen().hand->visible);
    // The demonstration shows another skin and then returns to the chosen one: quad 3, then 1. It
    // repeats until the player changes the candy, and it must not alter the stored choice.
    EXPECT_THAT(candyChanges(3000), ElementsAre(3, 1));
    EXPECT_TRUE(menuScreen().hand->visible && menuScreen().candyFx->visible);
    run(2000);
    EXPECT_FALSE(menuScreen().hand->visible || menuScreen().candyFx->visible);
    EXPECT_THAT(candyChanges(14000), ElementsAre(3, 1));
    EXPECT_EQ(preference<int>("PREFS_SELECTED_CANDY"), 0);

    // Goes once round the three skins. The store ends at 0, as it began, so the demonstration has
    // to stop because of the presses and not because of the stored value.
    for (const int skin : {1, 2, 0}) {
        press<TouchImage>(MENU_BUTTON_NEXT_CANDY);
        EXPECT_EQ(preference<int>("PREFS_SELECTED_CANDY"), skin);
        EXPECT_EQ(candy()->quadToDraw, skin + 1);
        EXPECT_EQ((Vector{candy()->x, candy()->y}), kQuadStep * (skin + 1));
    }
    EXPECT_THAT(candyChanges(20000), ElementsAre());
}

// Skin 2 is drawn with quad 3, so here the visit goes to quad 1 and back.
TEST_F(MainMenuTest, TheLastSkinIsDemonstratedWithTheFirst) {
    openWith({{"PREFS_SELECTED_CANDY", 2}});
    EXPECT_THAT(candyChanges(7000), ElementsAre(1, 3));
}

TEST_F(MainMenuTest, AStoredSkinThatDoesNotExistCountsAsTheFirst) {
    openWith({{"PREFS_SELECTED_CANDY", -7}});
    EXPECT_EQ(candy()->quadToDraw, 1);
    // The step starts from the corrected skin 0, not from -7.
    press<TouchImage>(MENU_BUTTON_NEXT_CANDY);
    EXPECT_EQ(candy()->quadToDraw, 2);
}

}  // namespace
