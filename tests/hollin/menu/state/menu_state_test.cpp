/*
 * Checks the frame around the menu screens: what a first start leaves on disk, how reserved states
 * are switched under fades and wipes, how keys and touches are translated, and which status and
 * music belong to a screen. FirstStart cases call start() themselves so that they can prepare the
 * folder or watch the logo, while MenuFrame cases begin at the main menu. Most cases compare the
 * calls and status that the shell recorded. Two long runs feed random input, to show that the
 * screens can be reached and left in any order the input happens to produce.
 */
#include "hollin/menu/state/menu_state.h"

#include "desktop/standin/standin.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/gamesys/text/markup_text.h"
#include "hollin/menu/layout/main_layout.h"
#include "hollin/menu/state/sub_menu_factory.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/menu/ui/transitions.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/random_input.h"
#include "tests/support/long_runs.h"

namespace {

using namespace MenuState;
using testing::ElementsAre;
using testing::IsEmpty;

using FirstStart = support::GameTest;
using MenuFrame = support::MainMenuTest;

TEST_F(FirstStart, CreatesTheRequiredFilesAndDropsAnOldBackupArchive) {
    // The archive has to lie there before start(), which is what removes it.
    support::writeText(shell.privateFolder / "kelda.sav", "left over");
    start();
    // The set sorts the names, so ElementsAre does not depend on the order in which the folder is
    // listed. Capitals sort before small letters, which puts SC_NoBackUp before SC_network.
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(shell.privateFolder)) {
        files.insert(file.path().filename());
    }
    EXPECT_THAT(files,
                ElementsAre("SC_Edit.dat", "SC_NoBackUp.dat", "SC_network.dat", "SC_option.dat"));
    EXPECT_THAT(shell.callsOf("SetSpeed"), ElementsAre("SetSpeed(20)"));
    EXPECT_EQ(saves().m_option.logoShown, 1);
}

TEST_F(FirstStart, TheLogoTakesItsTimeAndTheTitleAnyKey) {
    start();
    EXPECT_EQ(shell.uiStatus, UI_STATUS_LOGO);
    // The key does not cut the logo short: 38 frames later it still stands, and the title has to
    // come within four more.
    pressOnce(MC_KEY_SELECT);
    tick(38);
    EXPECT_EQ(state(), MAIN_LOGO);
    screenshot("logo");
    EXPECT_THAT(shell.callsOf("OnSoundPlay"), ElementsAre("OnSoundPlay(200, 80, false)"));

    ASSERT_TRUE(tickUntilState(MAIN_TITLE, 4));
    screenshot("title");
    tick(20);
    EXPECT_EQ(shell.uiStatus, UI_STATUS_TITLE);
    EXPECT_EQ(CGsSound::instance().music(), MUSIC_TITLE);

    // Going back to the main menu reopens its list. A mark left on the stack must not do so when
    // the menu is entered from the title.
    protocol().GetStack()->goingBack = true;
    tap(240, 160);
    EXPECT_EQ(shell.uiStatus, UI_STATUS_MAIN_MENU);
    EXPECT_FALSE(menu().ring()->m_listOpen);
}

TEST_F(MenuFrame, EachOwnScreenHasItsStatusAndItsMusic) {
    // The screens are visited in one run, so a row also checks the change from the row before.
    // PAVLOD_UPLOAD takes the music from 2 to -1, for example, and MAIN_HELP has to bring 2 back.
    const struct {
        Id state;
        int status;
        int music;
    } screens[] = {{MAIN_SETUP, 3, 1},        {MAIN_GIFT, 3, 2},       {MAIN_SPECIAL, 9, 2},
                   {MAIN_RANKING, 10, 2},     {PAVLOD_UPLOAD, 10, -1}, {MAIN_HELP, 4, 2},
                   {MAIN_LOADING_TIP, 6, -1}, {MAIN_EDITPLAYER, 7, 2}, {MAIN_TROPHY, 11, 2},
                   {PAVLOD_DOWNLOAD, 11, -1}, {MAIN_EX_HELP, 5, 2},    {MAIN_MAINMENU, 2, 1}};
    for (const auto& screen : screens) {
        goTo(screen.state);
        EXPECT_EQ(shell.uiStatus, screen.status) << screen.state;
        EXPECT_EQ(CGsSound::instance().music(), screen.music) << screen.state;
    }
}

TEST_F(MenuFrame, AStateThatFlashesByStartsNoMusic) {
    shell.calls.clear();
    CSStatic::RESERVE_STATE_(MAIN_HELP);
    tick();
    // MAIN_SETUP has the same music as the main menu, so the one sound that could be logged here
    // is that of MAIN_HELP, which was left after a single frame.
    goTo(MAIN_SETUP);
    EXPECT_THAT(shell.callsOf("OnSoundPlay"), IsEmpty());

    CSStatic::RESERVE_STATE_(MAIN_HELP);
    // The second frame in the same state is what starts its music.
    tick(2);
    EXPECT_THAT(shell.callsOf("OnSoundPlay"), ElementsAre("OnSoundPlay(2, 80, true)"));
}

TEST_F(MenuFrame, AFadeOutHoldsTheSwitchBackAndAWipeOnlyTheInput) {
    CScreenMng::instance().fadeOut();
    tick();
    CSStatic::RESERVE_STATE_(MAIN_TROPHY);
    // One frame of the fade has run before the switch is reserved. Nine more still show the main
    // menu, and the tenth switches.
    tick(9);
    EXPECT_EQ(state(), MAIN_MAINMENU);
    tick();
    EXPECT_EQ(state(), MAIN_TROPHY);
    EXPECT_EQ(menu().ring(), nullptr);

    CScreenMng::instance().wipe(WIPE_LEFT);
    tick();
    CSStatic::RESERVE_STATE_(MAIN_MAINMENU);
    // The wipe lets the state change in this frame but drops the key, so the new ring stays on its
    // first item.
    pressOnce(MC_KEY_DOWN);
    ASSERT_EQ(state(), MAIN_MAINMENU);
    settle();
    EXPECT_EQ(menu().ring()->m_selected, MAIN_ITEM_MODES);
}

TEST_F(MenuFrame, DigitsAreDirectionsExceptWhereTheyAreTyped) {
    // The key is read back without a tick, before a frame can handle and clear it.
    driver.keyDown('2');
    EXPECT_EQ(commonUi().m_nKey, MC_KEY_UP);
    goTo(PAVLOD_UPLOAD);
    driver.keyDown('2');
    EXPECT_EQ(commonUi().m_nKey, '2');
}

TEST_F(MenuFrame, SoftKeysTakeTouchesOnlyWhileTheyShow) {
    // The tick lets the screen's current soft keys take effect. Clearing m_nKey then makes sure
    // that the returned key comes from this touch and is not left over.
    const auto keyAt = [this](int x) {
        tick();
        commonUi().m_nKey = MC_KEY_NONE;
        driver.touchDown(x, 300);
        driver.touchUp(x, 300);
        return commonUi().m_nKey;
    };
    goTo(MAIN_GIFT);
    EXPECT_EQ(keyAt(40), MC_KEY_NONE);
    EXPECT_EQ(keyAt(240), MC_KEY_NONE);
    EXPECT_EQ(keyAt(440), MC_KEY_SELECT);
    // With both keys shown, the same two spots that gave nothing before now give MC_KEY_BACK and
    // '#'.
    protocol().m_bLeftSoftKey = true;
    protocol().m_secondCentreIcon = CENTRE_ICON_FIXTURES;
    EXPECT_EQ(keyAt(40), MC_KEY_BACK);
    EXPECT_EQ(keyAt(240), '#');
    goTo(MAIN_LOADING_TIP);
    EXPECT_EQ(keyAt(40), MC_KEY_NONE);
}

TEST_F(MenuFrame, AStateWithoutASubMenuIsSkipped) {
    goTo(MYL_EVENTSCRIPT);
    // A key must do no harm while there is no sub menu to receive it.
    press(MC_KEY_SELECT);
    EXPECT_EQ(menu().subMenu(), nullptr);
    goTo(MAIN_MAINMENU);
    EXPECT_NE(menu().ring(), nullptr);
}

TEST_F(MenuFrame, TheFactoryKnowsItsIdsAndStates) {
    // An id without a sub menu gives null, yet it is still recorded in m_nSubMenuId.
    EXPECT_EQ(CScSubMenuGameFactory::Create(1), nullptr);
    EXPECT_EQ(protocol().m_nSubMenuId, 1);
    EXPECT_NE(CScSubMenuGameFactory::Create(0), nullptr);

    // The pairs sit at the edges of the ranges, with -1 for a state that has no owner: 13 has
    // none, 14 to 26 belong to 2, and 27 has none again. States 71 to 73 lie apart from the ranges
    // of their owners.
    const std::pair<int, int> owners[] = {{13, -1}, {14, 2}, {26, 2}, {27, -1}, {28, 2},
                                          {29, 2},  {30, 3}, {44, 3}, {45, -1}, {50, 4},
                                          {55, 4},  {56, 5}, {58, 5}, {65, -1}, {66, 6},
                                          {68, 6},  {71, 3}, {72, 3}, {73, 2},  {74, -1}};
    for (const auto& [menuState, id] : owners) {
        const std::optional<SubMenuId> owner = subMenuOf(menuState);
        EXPECT_EQ(owner ? int{*owner} : -1, id) << menuState;
    }
}

TEST_F(MenuFrame, AnIdleFrameReadsNoFile) {
    for (const int screen : {MAIN_MAINMENU, MAIN_SETUP, MAIN_HELP, MAIN_EDITPLAYER, MAIN_TROPHY}) {
        goTo(screen);
        // Entering a screen may load files, so the list is cleared after goTo and covers just the
        // ten idle frames.
        shell.assetsRead.clear();
        tick(10);
        EXPECT_THAT(shell.assetsRead, IsEmpty()) << screen;
    }
}

TEST_F(MenuFrame, ItsOwnScreensBearRandomKeysTapsAndPauses) {
    support::RandomInput input(*this,
                               {MC_KEY_UP, MC_KEY_DOWN, MC_KEY_LEFT, MC_KEY_RIGHT, MC_KEY_SELECT,
                                MC_KEY_BACK, MC_KEY_VOLUME_UP, '#', '1', '3'},
                               {40, 58});
    std::set<int> visited;
    for (int step = 0; step < support::wholeOrSample(6000, 3000); ++step) {
        input.step();
        visited.insert(state());
        const int next = support::comingState();
        // A step that is about to leave the menus, or to enter the loading tip, is turned back to
        // the main menu. The stack is emptied too, so that the screens behind the abandoned one
        // are not gone back to.
        if (CSStatic::GET_STATE_POS_(next) != STATE_POS_MENU || next == MAIN_LOADING_TIP) {
            protocol().GetStack()->clear();
            CSStatic::RESERVE_STATE_(MAIN_MAINMENU);
        }
    }
    // Without this check a run that got stuck on one screen would pass.
    EXPECT_THAT(visited, testing::IsSupersetOf(
                             {MAIN_TITLE, MAIN_SETUP, MAIN_HELP, MAIN_EX_HELP, MAIN_EDITPLAYER}));
}

// Every menu but the online screens, which reach for a server that is not there. A match that
// starts, or an online screen, ends the round, and the next begins on the files saved so far.
TEST_F(MenuFrame, AllMenusBearRandomKeysTapsAndPauses) {
    // A fixed seed, printed on failure, lets the same run be repeated.
    constexpr uint32_t kSeed = 20261228;
    support::RandomInput input(*this,
                               {MC_KEY_UP, MC_KEY_DOWN, MC_KEY_LEFT, MC_KEY_RIGHT, MC_KEY_SELECT,
                                MC_KEY_BACK, '#', '*', '0', '1', '3', '5', '7', '9'},
                               {45, 53}, kSeed);
    std::set<int> positions;
    int matches = 0;
    for (int ticks = 0; ticks < support::wholeOrSample(100000, 10000); ++ticks) {
        if (input.step() == support::RandomInput::PAUSE) {
            tick();
        }
        if (!inMenus()) {
            ++matches;
            restartAtMainMenu();
        }
        positions.insert(CSStatic::GET_STATE_POS_(state()));
    }
    // The positions are noted after a restart has brought the menus back, so a match does not add
    // one of its own.
    EXPECT_EQ(positions.size(), 3u) << "seed " << kSeed;
    EXPECT_GT(matches, 0) << "seed " << kSeed;
}

TEST_F(MenuFrame, TheLoadingTipIsOneOfItsMode) {
    int tip = -1;
    // The sink writes to a local variable by reference, so it has to be replaced before the test
    // returns. Lines that do not match the pattern leave tip as it was.
    standin::setLogSink([&tip](const std::string&, const std::string& line) {
        std::sscanf(line.c_str(), "--- nDrawLoadingTip:%d", &tip);
    });
    // An entry is the first tip of a mode and the next entry ends the range. The first mode has
    // tips 0 to 22 and the second 23 to 63.
    const int firstTips[] = {0, 23, 64, 103, 128, 146};
    for (int round = 0; round < 20; ++round) {
        const int mode = round % MODE_MISSION;
        protocol().m_nMenuMode = MODE_EXHIBITION + mode;
        goTo(MAIN_LOADING_TIP);
        EXPECT_GE(tip, firstTips[mode]);
        EXPECT_LT(tip, firstTips[mode + 1]);
    }
    standin::setLogSink({});
    screenshot("loading_tip");

    const TGXRECT box =
        MenuLayout(RES_PZX_LOADING, MainArt::FRAME_LOADING_TIP).box(MainArt::BOX_TIP_TEXT);
    // The text is wrapped to the width of the box and measured. A height of zero would mean an
    // empty tip, and one above box.h a tip that runs out of its box.
    for (int index = 0; index < firstTips[MODE_MISSION]; ++index) {
        const char* text = menuString(RES_STR_LOADING_TIP, index);
        tagGsBBFDrawInfo size;
        CGsStringBBF(true).DrawBBF(text, 0, 0, box.w, -1, -1, 0, -1, &size);
        EXPECT_TRUE(size.height > 0 && size.height <= box.h) << index << text;
    }
}

}  // namespace
