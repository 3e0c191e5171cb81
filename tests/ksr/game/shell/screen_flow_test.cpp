/*
 * Walks the game from screen to screen, from start-up through the menu into levels and back, and
 * checks at each stop which controller, view and resources are there. The tests launch the game,
 * press buttons through the current controller and let time run until the root controller shows
 * the expected child. Pictures and level files can be left out or replaced before the launch, to
 * show that a flaw in them does not strand the player. Calls to the platform are recorded, so
 * their order and number can be compared too.
 */
#include <gmock/gmock.h>

#include "ksr/engine/app/application.h"
#include "ksr/engine/host/natives.h"
#include "ksr/game/shell/app/ksr_app.h"
#include "ksr/game/shell/catalogue/level_list.h"
#include "ksr/game/shell/catalogue/packs.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "ksr/game/shell/menu/menu_controller.h"
#include "ksr/game/shell/screens/map_picker_controller.h"
#include "tests/support/files.h"
#include "tests/support/ksr/blank_game.h"

namespace {

using testing::ElementsAre;

class ScreenFlowTest : public testing::Test, public support::BlankGame {
protected:
    static bool isLoaded(int id) { return Application::sharedResourceMgr()->hasResource(id); }

    // Returns once the menu is the active screen. Its view can be checked only then, because the
    // loading screen comes in between.
    void leaveLevelBy(GameButton button) {
        levelScreen().onButtonPressed(button);
        runUntilScreen(CHILD_MENU);
    }
};

TEST_F(ScreenFlowTest, StartUpLoadsItsPacksWhateverArrivesMeanwhile) {
    // Loading has to finish even though these two pictures cannot be found.
    missingPictures = {IMAGE_MAKER_LOGO, IMAGE_LOADER_BAR};
    start();
    EXPECT_FALSE(back());
    // Neither the back key nor the end of a video banner may cut the start-up screen short.
    call(KSR_RENDERER(videoBannerFinished));
    run(500);
    EXPECT_EQ(root().activeChildId, CHILD_STARTUP);

    runUntilScreen(CHILD_MENU);
    EXPECT_EQ(menuScreen().activeViewId, MENU_VIEW_MAIN);
    EXPECT_EQ(menuScreen().activePopup, nullptr);
    EXPECT_EQ(countCalls("loadSound("), 34);
    EXPECT_TRUE(isLoaded(MUSIC_GAME));
    EXPECT_EQ(root().getChild(CHILD_STARTUP), nullptr);
    EXPECT_EQ(Application::sharedResourceMgr()->delegate, nullptr);
    EXPECT_EQ(preference<int>("PREFS_GAME_STARTS"), 1);
}

TEST_F(ScreenFlowTest, OnlyAFirstLaunchOffersTheBackup) {
    // An empty backup still counts as one: the optional holds a value, though the store in it has
    // no keys.
    backup = support::PreferenceStore{};
    launch();
    EXPECT_NE(menuScreen().activePopup, nullptr);
    destroy();
    launch();
    EXPECT_EQ(menuScreen().activePopup, nullptr);
    EXPECT_EQ(preference<int>("PREFS_GAME_STARTS"), 2);
}

TEST_F(ScreenFlowTest, LeavingTheApplicationSavesAndSuspendsOnce) {
    launch();
    KSRApp app;  // The services are shared, so any instance drives them.
    // Forgets the calls of the launch, so the list below starts with the first event sent to the
    // app.
    takeCalls();
    app.applicationWillResignActive(nullptr);
    app.applicationWillResignActive(nullptr);
    app.applicationDidBecomeActive(nullptr);
    app.applicationDidBecomeActive(nullptr);
    app.applicationWillTerminate(nullptr);
    // Both resignations and the termination save, which makes three saves. Suspending and resuming
    // happen once, although each event arrives twice.
    EXPECT_THAT(calls, ElementsAre("savePreferences()", "suspend()", "savePreferences()",
                                   "resume()", "savePreferences()"));
}

TEST_F(ScreenFlowTest, EachScreenHoldsOnlyItsOwnPacks) {
    surfaceWidth = 480;
    surfaceHeight = 800;
    language = LANG_RU;
    launch();
    EXPECT_FALSE(isLoaded(IMAGE_MAKER_LOGO));

    enterLevel(2, 9);
    // Box and level count from 0 but the file name from 1, so (2, 9) gives 3_10.xml. The reported
    // event keeps the numbers from 0.
    EXPECT_EQ(root().getMapName()->utf8(), "3_10.xml");
    EXPECT_FALSE(root().isPicker());
    EXPECT_TRUE(called(R"("LEVEL_STARTED", "Level", "2-9")"));
    EXPECT_EQ(root().getChild(CHILD_MENU), nullptr);
    EXPECT_FALSE(isLoaded(IMAGE_MENU_LOGO));
    EXPECT_FALSE(isLoaded(boxBackgroundImage(1)));
    const int levelPictures[] = {IMAGE_HUD_BUTTONS_EN, IMAGE_PUMP, boxSupportImage(2),
                                 boxCoverImage(2)};
    for (const int id : levelPictures) {
        EXPECT_TRUE(isLoaded(id)) << id;
    }

    // No backup is written on entering a level; it appears on the way back to the menu.
    EXPECT_FALSE(backup);
    leaveLevelBy(GAME_BUTTON_QUIT_MENU);
    EXPECT_TRUE(backup);
    EXPECT_EQ(menuScreen().activeViewId, MENU_VIEW_MAIN);
    EXPECT_TRUE(isLoaded(IMAGE_MENU_LOGO));
    for (const int id : levelPictures) {
        EXPECT_FALSE(isLoaded(id)) << id;
    }
}

TEST_F(ScreenFlowTest, TheWayOutOfALevelChoosesTheMenuView) {
    // The missing cover belongs to the first box entered below, and must not keep its level from
    // opening or closing.
    missingPictures = {boxCoverImage(3)};
    launch();
    enterLevel(3, 0);
    leaveLevelBy(GAME_BUTTON_QUIT_LEVELS);
    EXPECT_EQ(menuScreen().activeViewId, MENU_VIEW_LEVEL_SELECT);

    // Level 24 is the last of its box, so skipping it leads to the choice of boxes. In box 8, the
    // last one, the same button leads to the closing film.
    enterLevel(7, 24);
    leaveLevelBy(GAME_BUTTON_SKIP);
    EXPECT_EQ(menuScreen().activeViewId, MENU_VIEW_PACK_SELECT);
    EXPECT_EQ(preference<int>("SCORE_7_24"), 0);
    EXPECT_FALSE(called("outro.mp4"));

    enterLevel(8, 24);
    leaveLevelBy(GAME_BUTTON_SKIP);
    EXPECT_EQ(menuScreen().viewToShow, MENU_VIEW_MOVIE);
    EXPECT_TRUE(called("outro.mp4"));
}

TEST_F(ScreenFlowTest, ALevelThatCannotBePlayedLeadsBackToTheGrid) {
    // Three ways to fail: no file, a file that does not parse, and one that parses but is no
    // playable level. They are levels 1 to 3 of box 0, counted from 0.
    files.erase("1_2.xml");
    setFile("1_3.xml", "not XML");
    setFile("1_4.xml", "<map><layer><candy x='1' y='1'/></layer></map>");
    launch();
    menuScreen().onButtonPressed(MENU_BUTTON_BOX_FIRST);
    for (const int level : {1, 2, 3}) {
        menuScreen().onButtonPressed(MENU_BUTTON_LEVEL_FIRST + level);
        run(1000);
        // The next round presses a button of the menu, so going on from any other screen would
        // make no sense.
        ASSERT_EQ(root().getCurrentController(), &menuScreen());
        EXPECT_EQ(menuScreen().activeViewId, MENU_VIEW_LEVEL_SELECT);
        EXPECT_EQ(root().getMap(), nullptr);
    }
    // A sound level must still open after three failures in a row.
    enterLevel(0, 4);
}

TEST_F(ScreenFlowTest, OnlyTheShippedBytesOfALevelPassTheirCheck) {
    launch();
    for (int index = 0; index < kLevelCount; ++index) {
        const auto shipped =
            support::readBytes(support::sampleFolder("ksr") / LEVEL_NAMES[index]->utf8());
        // The check receives nothing but the bytes, so the root has to be told first which level
        // they belong to.
        root().setPack(index / kLevelsPerBox);
        root().setLevel(index % kLevelsPerBox);
        NSData* data = autoreleased(new NSData);
        data->bytes = shipped;
        KSRRootController::checkMapIsValid(data);
        ASSERT_FALSE(KSRRootController::isHacked()) << index;
    }
    // The same level now comes from the files of this blank game, whose bytes differ from the
    // shipped ones.
    enterLevel(0, 1);
    EXPECT_TRUE(KSRRootController::isHacked());
}

TEST_F(ScreenFlowTest, TheEditorModeOnlyWaits) {
    launch();
    // Child 0 of the menu is the map picker. It becomes the current controller and stays in its
    // waiting view.
    menuScreen().activateChild(0);
    run(1000);
    EXPECT_TRUE(root().isPicker());
    EXPECT_EQ(root().getCurrentController(), menuScreen().getChild(0));
    EXPECT_EQ(root().getCurrentController()->activeViewId, MapPickerController::kWaitingView);
}

}  // namespace
