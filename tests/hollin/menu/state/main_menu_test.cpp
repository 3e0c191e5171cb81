/*
 * Drives the main menu with keys, taps and frames, then reads back the ball ring, the message
 * boxes, the protocol and the save data. Choosing a mode reserves the next state, so the mode
 * cases stop there and compare CSStatic::RESERVED_STATE_ without running the screen behind it.
 * Cases in one loop share the menu and the save files, so startOver first brings back the menu
 * with its list open, and prepareSave then lays out the files before a mode is chosen.
 */
#include "hollin/menu/layout/main_layout.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/menu/ui/transitions.h"
#include "tests/support/hollin/game_test.h"

namespace {

using namespace MenuState;
using namespace MainArt;

class MainMenu : public support::MainMenuTest {
protected:
    // The ring exists while the main menu is the current state. On a screen such as MAIN_TROPHY
    // menu().ring() is null, so return to the main menu before calling this.
    static const CScMenuBall& ring() { return *menu().ring(); }
    void tapArea(int area) {
        tap(MenuLayout(RES_PZX_MAIN_MENU, FRAME_MAIN_MENU_TOUCH).touch(area));
    }

    void openList() {
        // Without this flag the select key opens the tutorial offer and leaves the list closed.
        saves().m_option.tutorialFlags = TUTORIAL_OFFERED;
        press(MC_KEY_SELECT);
    }

    /// Stops short of running the state that the key reserves.
    void pressUntilLeaving(int key) {
        pressOnce(key);
        // settle() carries out a reserved switch, as startOver relies on, so it runs just when
        // nothing is reserved, for example after the key opened a box.
        if (!CSStatic::EXIST_RESERVE_STATE_()) {
            settle();
        }
    }

    /// Forgets what the last case has chosen.
    void startOver() {
        firstBox().GetResult();
        protocol().GetStack()->clear();
        CSStatic::RESERVE_STATE_(MAIN_MAINMENU);
        settle();
        openList();
    }

    // NOT_STARTED is a file that exists with its flag off. The menu tells it apart from NO_FILE
    // for the season.
    enum Saved { NO_FILE, NOT_STARTED, STARTED };

    static void prepareSave(int mode, Saved saved) {
        CScSaveMgr& files = saves();
        if (mode == MODE_MY_LEAGUE) {
            files.InitMyLeague();
            files.m_myLeague.playerCreated = saved == STARTED;
            files.SaveMyLeague();
        } else if (mode == MODE_SEASON) {
            files.InitSeason();
            files.m_season.active = saved == STARTED;
            files.SaveSeason();
        } else if (mode == MODE_CUP) {
            files.InitCup();
            files.m_cup.started = saved == STARTED;
            files.SaveCup();
        }
        // The three files go whatever the mode is, so a save from an earlier case cannot linger.
        if (saved == NO_FILE) {
            for (const char* file : {kMyLeagueFile, kSeasonFile, kCupFile}) {
                CScSaveMgr::DeleteFile(file);
            }
        }
    }
};

TEST_F(MainMenu, TheRingTurnsInThreeFramesAndDropsKeysMeanwhile) {
    settle();
    screenshot("main_menu");
    // The first key starts the turn and the next two fall into it. Had they counted, the ring
    // would stop two items further on.
    pressOnce(MC_KEY_UP);
    pressOnce(MC_KEY_UP);
    pressOnce(MC_KEY_UP);
    screenshot("main_menu_turning");
    EXPECT_TRUE(ring().isTurning());
    tick();
    EXPECT_FALSE(ring().isTurning());
    EXPECT_EQ(ring().m_selected, MAIN_ITEM_NAME_EDITING);
}

TEST_F(MainMenu, EachItemOpensItsScreenAndIsSelectedAgainOnReturn) {
    int item = MAIN_ITEM_MODES;
    for (const int screen : {MAIN_HELP, MAIN_SETUP, MAIN_EX_HELP, MAIN_EDITPLAYER}) {
        press({'8', '5'});
        EXPECT_EQ(state(), screen);
        EXPECT_EQ(protocol().m_nameEditing.entered, screen == MAIN_EDITPLAYER);
        tap(40, 305);
        ASSERT_EQ(state(), MAIN_MAINMENU);
        // The ring is not reset between rounds: '8' steps down from the item that the last return
        // selected, so the expected item grows by one a round.
        EXPECT_EQ(ring().m_selected, ++item);
    }
    EXPECT_FALSE(protocol().m_nameEditing.entered);
}

TEST_F(MainMenu, ATappedBallComesToTheFront) {
    // A tap starts from where the last one left the ring, at first item 0. An inner ball is one
    // step away and an outer one two: 0 + 1 = 1, 1 + 2 = 3, 3 - 1 = 2, 2 - 2 = 0.
    const std::pair<int, int> turns[] = {{TOUCH_RING_INNER_LOWER, 1},
                                         {TOUCH_RING_OUTER_LOWER, 3},
                                         {TOUCH_RING_INNER_UPPER, 2},
                                         {TOUCH_RING_OUTER_UPPER, 0}};
    for (const auto& [ball, item] : turns) {
        tapArea(ball);
        settle();
        EXPECT_EQ(ring().m_selected, item) << ball;
    }
}

TEST_F(MainMenu, OffersTheTutorialOnce) {
    press(MC_KEY_SELECT);
    ASSERT_TRUE(firstBox().isOpen());
    EXPECT_FALSE(ring().m_listOpen);
    screenshot("tutorial_offer");
    press(MC_KEY_BACK);
    EXPECT_EQ(firstBox().purpose(), Purpose::TUTORIAL_DECLINED);

    // The OK button is the box's first key area, as the outer upper ball is the menu's.
    const TGXRECT box = firstBox().rect();
    tap(240, box.y + box.h - 17);
    EXPECT_FALSE(firstBox().isOpen());
    // Had the tap also reached the menu, the ring would have turned two steps to the outer upper
    // ball.
    EXPECT_EQ(ring().m_selected, MAIN_ITEM_MODES);

    restartAtMainMenu();
    press(MC_KEY_SELECT);
    EXPECT_FALSE(firstBox().isOpen());
    EXPECT_TRUE(ring().m_listOpen);
}

TEST_F(MainMenu, ABoxLeftOpenOnTheSecondLayerIsAnsweredFirst) {
    secondBox().show(Purpose::ENTRY_EMPTY, MSGBOX_OK, "!CLeft open");
    settle();
    press(MC_KEY_DOWN);
    EXPECT_EQ(ring().m_selected, MAIN_ITEM_MODES);
    // The tutorial has not been offered here, so a key that passed through to the ring would open
    // the first box.
    press(MC_KEY_SELECT);
    EXPECT_FALSE(secondBox().isOpen());
    EXPECT_FALSE(firstBox().isOpen());
    press(MC_KEY_DOWN);
    EXPECT_EQ(ring().m_selected, MAIN_ITEM_HELP);
}

TEST_F(MainMenu, AFinishedTutorialPaysOnceAndOnlyAfterTheOffer) {
    const int before = saves().m_option.gPoints;
    CSStatic::SGameReturnSet.tutorialCompleted = true;
    // This visit pays nothing, and tutorialCompleted has to outlast it, since the next visit pays
    // on it once the offer is marked as made.
    goTo(MAIN_MAINMENU);
    EXPECT_EQ(saves().m_option.gPoints, before);
    saves().m_option.tutorialFlags = TUTORIAL_OFFERED;
    goTo(MAIN_MAINMENU);
    goTo(MAIN_MAINMENU);
    restartAtMainMenu();
    EXPECT_EQ(saves().m_option.gPoints, before + 300);
}

TEST_F(MainMenu, BackClosesTheListAndThenAsksToExit) {
    openList();
    EXPECT_TRUE(protocol().m_bLeftSoftKey);
    press(MC_KEY_BACK);
    EXPECT_FALSE(ring().m_listOpen);
    EXPECT_EQ(shell.uiStatus, UI_STATUS_MAIN_MENU);
    press(MC_KEY_BACK);
    EXPECT_EQ(shell.uiStatus, UI_STATUS_EXIT);
    EXPECT_EQ(state(), MAIN_LOGO);
    EXPECT_TRUE(tickUntilState(MAIN_TITLE));
}

TEST_F(MainMenu, TapsMoveThroughTheModes) {
    // The list starts on entry 0 and wraps over six entries, so one above is 5 and two above is 4.
    // The second tap picks the entry that has moved into place, and m_nMenuMode tells which it
    // was.
    const std::pair<int, int> taps[] = {{TOUCH_MODE_FIRST_BELOW, 1},  {TOUCH_MODE_SECOND_BELOW, 2},
                                        {TOUCH_MODE_THIRD_BELOW, 3},  {TOUCH_MODE_FIRST_ABOVE, 5},
                                        {TOUCH_MODE_SECOND_ABOVE, 4}, {TOUCH_MODE_ARROW_UP, 5},
                                        {TOUCH_MODE_ARROW_DOWN, 1}};
    for (const auto& [area, mode] : taps) {
        startOver();
        tapArea(area);
        tapOnce(320, 145);
        EXPECT_EQ(protocol().m_nMenuMode, mode) << area;
    }
}

TEST_F(MainMenu, GoingBackReopensTheListOnTheMode) {
    openList();
    pressOnce(MC_KEY_DOWN);
    pressOnce(MC_KEY_DOWN);
    screenshot("mode_list_scrolling");
    settle();
    screenshot("mode_list");
    pressOnce(MC_KEY_SELECT);
    EXPECT_EQ(CSStatic::RESERVED_STATE_, START);
    protocol().goBack();
    settle();
    EXPECT_TRUE(ring().m_listOpen);
    // The top entry leads to the last mode. With the cup stored there, a list that reopened at the
    // top would enter the cup instead of the exhibition.
    saves().m_option.lastMode = LAST_MODE_CUP;
    pressOnce(MC_KEY_SELECT);
    EXPECT_EQ(protocol().m_nMenuMode, MODE_EXHIBITION);
}

TEST_F(MainMenu, AModeStartsAnewOrContinuesAsItsSaveAllows) {
    constexpr int kOk = MC_KEY_SELECT;
    constexpr int kOther = MC_KEY_LEFT;
    // The answers are keys for the boxes that follow the choice. For a started cup, kOk continues.
    // The pair kOther, kOk picks a new game, and the same pair again confirms it. With kOther,
    // kOk, kOk the second box keeps its default answer, which declines, so nothing is entered.
    const struct {
        int mode;
        Saved saved;
        std::vector<int> answers;
        Id entered;
    } cases[] = {
        {MODE_EXHIBITION, NO_FILE, {}, START},
        {MODE_MISSION, NO_FILE, {}, DRA_START},
        {MODE_MY_LEAGUE, NO_FILE, {}, MYL_NEW},
        {MODE_SEASON, NOT_STARTED, {}, SEA_NEW},
        {MODE_CUP, NOT_STARTED, {}, CUP_NEW},
        {MODE_MY_LEAGUE, STARTED, {kOk}, MYL_CONTINUE},
        {MODE_SEASON, STARTED, {kOk}, SEA_CONTINUE},
        {MODE_CUP, STARTED, {kOk}, CUP_CONTINUE},
        {MODE_MY_LEAGUE, STARTED, {kOther, kOk, kOther, kOk}, MYL_NEW},
        {MODE_SEASON, STARTED, {kOther, kOk, kOther, kOk}, SEA_NEW},
        {MODE_CUP, STARTED, {kOther, kOk, kOther, kOk}, CUP_NEW},
        {MODE_CUP, STARTED, {kOther, kOk, kOk}, NONE},
        {MODE_SEASON, STARTED, {MC_KEY_BACK}, NONE},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        startOver();
        prepareSave(each.mode, each.saved);
        // A mode's number is also its place in the list, counted down from entry 0.
        press(MC_KEY_DOWN, each.mode);
        pressUntilLeaving(MC_KEY_SELECT);
        for (const int key : each.answers) {
            pressUntilLeaving(key);
        }
        EXPECT_FALSE(firstBox().isOpen());
        EXPECT_EQ(CSStatic::RESERVED_STATE_, each.entered);
        EXPECT_EQ(CScreenMng::instance().freezesScreen(), each.entered != NONE);
        // Loading from the file shows that the choice was saved, even where the player then
        // declined. The value is mode - 1 because entry 0, the last mode, is not itself a mode to
        // remember.
        saves().LoadOption();
        EXPECT_EQ(saves().m_option.lastMode, each.mode - 1);
    }
}

TEST_F(MainMenu, TheLastModeIsEnteredWithoutAQuestion) {
    for (const auto& [saved, entered] :
         {std::pair{NO_FILE, MYL_NEW}, std::pair{STARTED, MYL_CONTINUE}}) {
        startOver();
        prepareSave(MODE_MY_LEAGUE, saved);
        saves().m_option.lastMode = LAST_MODE_MY_LEAGUE;
        // No box comes up even for a started league, whereas the league's own entry asks for a kOk
        // first.
        pressOnce(MC_KEY_SELECT);
        EXPECT_EQ(CSStatic::RESERVED_STATE_, entered);
        EXPECT_EQ(protocol().m_preMatch.mode, MODE_MY_LEAGUE);
    }
}

TEST_F(MainMenu, ContinuingWhatHasGoneMeanwhileAsksAgain) {
    const struct {
        int mode;
        Saved saved;
        int purpose;
    } cases[] = {{MODE_MY_LEAGUE, NOT_STARTED, 2},
                 {MODE_SEASON, NOT_STARTED, 24},
                 {MODE_SEASON, NO_FILE, 25},
                 {MODE_CUP, NOT_STARTED, 34}};
    for (const auto& each : cases) {
        startOver();
        prepareSave(each.mode, STARTED);
        press(MC_KEY_DOWN, each.mode);
        press(MC_KEY_SELECT);
        screenshot("new_or_continue");
        // The box is already open with continue as its default. Changing the save beneath it means
        // that the next key has to look at the save again instead of relying on what the box found
        // when it opened.
        prepareSave(each.mode, each.saved);
        press(MC_KEY_SELECT);
        EXPECT_TRUE(firstBox().isOpen());
        EXPECT_EQ(firstBox().purpose(), each.purpose);
    }
}

}  // namespace
