/*
 * Walks the exhibition screens by keys and taps, from team choice through the ace to the hub and
 * its sub-screens, comparing the screen state with the choices kept so far. The hub tests change a
 * value and then leave a sub-screen by BACK or by confirming, because only confirming may alter
 * the choices. The carousel stays on the item last opened, so a later SELECT reopens the same
 * screen. Screenshots record the looks that the value checks leave out.
 */
#include "hollin/menu/layout/match_info_layout.h"
#include "hollin/menu/layout/team_choice_layout.h"
#include "hollin/menu/layout/value_rows_layout.h"
#include "tests/hollin/menu/prematch/pre_match_fixture.h"

namespace {

using namespace MenuState;
using namespace ValueRowArt;

using ExhibitionScreens = PreMatchTest;

// LEFT wraps from the first area to the last. Taking team 77 moves the cursor round to 60, so one
// RIGHT gives opponent 61. The BACK presses then undo one step at a time: the opponent, the user's
// team and finally the screen itself.
TEST_F(ExhibitionScreens, TeamsAreChosenInTurnAndTakenBackInTurn) {
    openTeamSelect();
    press({MC_KEY_LEFT, MC_KEY_DOWN});
    screenshot("prematch/own-team");
    press(MC_KEY_SELECT);
    EXPECT_EQ(choices().team.user, 77) << "the last of the last area";
    EXPECT_EQ(commonUi().teamCursor().team(), 60) << "the next of that area";
    screenshot("prematch/opponent");
    press({MC_KEY_RIGHT, MC_KEY_SELECT});
    EXPECT_EQ(state(), ACE_SELECT);
    EXPECT_EQ(choices().team.opponent, 61);

    press(MC_KEY_BACK);
    EXPECT_EQ(state(), TEAM_SELECT);
    EXPECT_EQ(choices().team.user, 77);
    EXPECT_EQ(choices().team.opponent, PreMatchArea::kNotChosen);
    EXPECT_EQ(commonUi().teamCursor().team(), 61);
    press(MC_KEY_BACK);
    EXPECT_EQ(choices().team.user, PreMatchArea::kNotChosen);
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), MAIN_MAINMENU);
}

TEST_F(ExhibitionScreens, ASecondTapChoosesAFlagAndATeamMayPlayItself) {
    openTeamSelect();
    tap(layout(TeamChoiceArt::FRAME_FLAG_GRID).touch(TeamChoiceArt::TOUCH_NEXT_AREA));
    const TGXRECT flag = CScCommonUI::Draw_TeamSelect_GetFlagPos(10);
    tap(flag);
    EXPECT_EQ(choices().team.user, PreMatchArea::kNotChosen);
    // The first of these taps is the second on this flag and chooses the user's team. The cursor
    // then moves on, so the next tap just brings it back and the last one chooses the opponent.
    for (int i = 0; i < 3; ++i) {
        tap(flag);
    }
    EXPECT_EQ(choices().team.user, 28);
    EXPECT_EQ(choices().team.opponent, 28);
}

TEST_F(ExhibitionScreens, AnAceCostsWhatTheQuestionSaysAndStaysBought) {
    openTeamSelect();
    press(MC_KEY_SELECT, 2);
    tick(40);
    screenshot("prematch/ace");
    // One point short of the price. LEFT wraps from the first ace to the last, index 3.
    saves().m_option.gPoints = 9999;
    press({MC_KEY_LEFT, MC_KEY_SELECT});
    EXPECT_THAT(firstBox().text(), testing::HasSubstr("(10000G required)"));
    screenshot("prematch/ace-locked");
    press(MC_KEY_SELECT);
    EXPECT_THAT(firstBox().text(), testing::HasSubstr("Not enough G Points."));
    press(MC_KEY_SELECT);

    // Declining must leave all 10025 points for the purchase that follows; 10025 - 10000 = 25 is
    // what the restart has to find in the save.
    saves().m_option.gPoints = 10025;
    press({MC_KEY_SELECT, MC_KEY_RIGHT, MC_KEY_SELECT});
    EXPECT_FALSE(CScCommonUI::Draw_AceSelect_AceOpen(3)) << "declined";
    press(MC_KEY_SELECT, 3);
    restartAtMainMenu();
    EXPECT_EQ(saves().m_option.gPoints, 25);
    EXPECT_THAT(saves().m_option.acesOwned, testing::ElementsAre(1, 1, 0, 1));
}

// Going back and taking the ace again makes a new draw. If the three aces are equally likely, 25
// draws miss one of them about once in 8000 runs.
TEST_F(ExhibitionScreens, TheOpponentGetsAnyAceButTheUsers) {
    openExhibitionHub();
    std::set<int> drawn;
    for (int i = 0; i < 25; ++i) {
        drawn.insert(choices().lineUp.opponent[kAceSlot]);
        press({MC_KEY_BACK, MC_KEY_SELECT});
    }
    EXPECT_THAT(drawn, testing::ElementsAre(1601, 1602, 1603));
}

TEST_F(ExhibitionScreens, TheAceReplacesTheLastForward) {
    openExhibitionHub();
    screenshot("prematch/hub");
    EXPECT_EQ(choices().lineUp.user[10], 1600);
    EXPECT_EQ(choices().condition.user[10], 3500);
    // The forward pushed out of slot 10 waits in the ace's slot and keeps his own condition, while
    // the ace plays with 3500.
    EXPECT_EQ(choices().lineUp.user[kAceSlot], 10);
    EXPECT_THAT(choices().condition.user[kAceSlot],
                testing::AllOf(testing::Ge(6000), testing::Le(8500)));
    EXPECT_EQ(choices().lineUp.opponent[10], 30);
}

TEST_F(ExhibitionScreens, TheCarouselTakesNoKeyWhileItSlides) {
    openExhibitionHub();
    pressOnce(MC_KEY_LEFT);
    // Dropped, as the first slide is still running. One LEFT wraps from item 0 to HUB_SETTINGS; a
    // second would have reached HUB_STRATEGY.
    pressOnce(MC_KEY_LEFT);
    screenshot("prematch/hub-sliding");
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), RACE_INFO);
    EXPECT_EQ(commonUi().m_mainGrid.item(), HUB_SETTINGS);
}

TEST_F(ExhibitionScreens, SettingsChangeOnlyWhenConfirmed) {
    openExhibitionHub();
    openHubItem(HUB_SETTINGS);
    press({MC_KEY_DOWN, MC_KEY_RIGHT, MC_KEY_BACK});
    EXPECT_EQ(choices().lengthOption, 1);
    EXPECT_EQ(commonUi().m_mainGrid.item(), HUB_SETTINGS);

    for (const auto& [arrow, rule] : {std::pair{TOUCH_FIRST_RIGHT, TIE_BREAK_NONE},
                                      std::pair{TOUCH_FIRST_LEFT, TIE_BREAK_SHOOT_OUT}}) {
        press(MC_KEY_SELECT);
        const MenuLayout settings = layout(MatchInfoArt::FRAME_MATCH_SETTINGS);
        // Touch areas repeat row by row, so the first row's arrow plus the row times
        // TOUCHES_PER_ROW gives the same arrow further down.
        tap(settings.touch(arrow + MATCH_OPTION_TIE_BREAK * TOUCHES_PER_ROW));
        screenshot("prematch/settings");
        tap(settings.touch(TOUCH_CONFIRM));
        tap(settings.touch(TOUCH_CONFIRM));
        EXPECT_EQ(state(), RACE_INFO);
        EXPECT_EQ(choices().tieBreak, rule) << "the hub takes back extra time alone";
    }
}

TEST_F(ExhibitionScreens, ACupChangesOnlyItsKits) {
    // Set before the hub opens, because the cup's saved length is what the choices must show
    // afterwards.
    saves().m_cup.lengthOption = 3;
    openCompetitionHub(MODE_CUP);
    const int kits = choices().kitChoice;
    openHubItem(HUB_SETTINGS);
    press({MC_KEY_RIGHT, MC_KEY_DOWN, MC_KEY_RIGHT, MC_KEY_SELECT});
    EXPECT_EQ(state(), RACE_INFO);
    // The four kit combinations wrap, so 3 is followed by 0. Of the two RIGHT presses only the one
    // on the kit row counts.
    EXPECT_EQ(choices().kitChoice, (kits + 1) % 4);
    EXPECT_EQ(choices().lengthOption, 3);
}

TEST_F(ExhibitionScreens, TacticsChangeOnlyWhenConfirmed) {
    openExhibitionHub();
    const FormationDigits usual = choices().formation.user;
    openHubItem(HUB_STRATEGY);
    for (int formation = 0; formation < 6; ++formation) {
        press({MC_KEY_RIGHT, MC_KEY_DOWN, MC_KEY_RIGHT, MC_KEY_UP});
    }
    // Six rounds bring the formation back to where it began, so one more RIGHT is needed for BACK
    // to have a difference to discard.
    press({MC_KEY_RIGHT, MC_KEY_BACK});
    EXPECT_EQ(choices().formation.user, usual);
    EXPECT_EQ(choices().strategy.user, 2);

    press(MC_KEY_SELECT);
    // Mod turns a step backwards into steps to the right: from index 5 to 2 it gives Mod(-3, 6) =
    // 3 presses, by way of 0 and 1.
    press(MC_KEY_RIGHT, Mod(2 - choices().formationIndex.user, 6));
    press({MC_KEY_SELECT, MC_KEY_RIGHT, MC_KEY_RIGHT});
    screenshot("prematch/strategy");
    press(MC_KEY_SELECT, 2);
    EXPECT_EQ(state(), RACE_INFO);
    EXPECT_THAT(choices().formation.user, testing::ElementsAre(3, 6, 1, 0));
    EXPECT_EQ(choices().formationIndex.user, 2);
    EXPECT_EQ(choices().strategy.user, 4);
}

}  // namespace
