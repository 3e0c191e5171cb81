/*
 * Covers the player lists reached from the hub, the season's squad and the name editor. The tests
 * move the list cursor by keys or taps and then read the list view, the choices or the save. Swaps
 * stay in the list until the question on leaving is answered, whereas upgrades reach the squad at
 * once. For My League the same hub items open screens that leave the team as it is.
 */
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/menu/layout/line_up_layout.h"
#include "tests/hollin/menu/prematch/pre_match_fixture.h"

namespace {

using namespace MenuState;
using namespace LineUpArt;

class LineUpScreens : public PreMatchTest {
protected:
    static LineUpView& list() { return protocol().m_userLineUp; }

    /// As the season's locker does.
    void listSeasonSquad() {
        // The squad must exist before its ids are copied, and reset() comes before the formation
        // and line-up so that it can't clear them. Row n then shows squad entry n.
        startSeason();
        protocol().m_nMenuMode = MODE_SEASON;
        choices().reset();
        choices().formation.user = kFormations[0];
        for (int slot = 0; slot < kTeamSquadEntries; ++slot) {
            choices().lineUp.user[slot] = saves().m_season.squad[slot].id;
        }
        goTo(MYENTRY_CHANGE);
    }
};

TEST_F(LineUpScreens, TheWindowFollowsTheCursorAndTapsCountFromIt) {
    openExhibitionHub();
    openHubItem(HUB_OPPONENT);
    const LineUpView& view = protocol().m_opponentLineUp;
    // Thirteen of the 19 rows are visible. Row 12 is the last that fits, and row 13 moves the
    // window by one.
    press(MC_KEY_DOWN, 12);
    EXPECT_EQ(view.topRow, 0);
    press(MC_KEY_DOWN);
    EXPECT_EQ(view.topRow, 1);
    // Six more steps go from row 13 past row 18 and wrap to row 0.
    press(MC_KEY_DOWN, 6);
    EXPECT_EQ(view.topRow, 0);
    tap(layout(FRAME_OPPONENT_LIST).touch(TOUCH_UP));
    // UP wraps to row 18, and 18 - 12 = 6 is the top row that still shows it.
    EXPECT_EQ(view.topRow, 6);
    tap(layout(FRAME_OPPONENT_LIST).touch(TOUCH_FIRST_LIST_ROW + 2));
    // Taps count from the window's top: 6 + 2 = 8.
    EXPECT_EQ(commonUi().m_mainGrid.item(), 8);
    screenshot("prematch/opponent-line-up");
    // A single BACK leaves, so SELECT made no pick here; in the user's own list BACK would first
    // cancel it.
    press({MC_KEY_SELECT, MC_KEY_BACK});
    EXPECT_EQ(state(), RACE_INFO);
}

TEST_F(LineUpScreens, SwapsCountOnlyOnceTheyAreApplied) {
    openExhibitionHub();
    // A copy, because choices() refers to the live area that the swaps change.
    const PreMatchArea before = choices();
    // The digits 8 and 2 move down and up, so the cursor ends where it started and the swap can be
    // repeated.
    const auto swapFirstTwo = [this] { press({MC_KEY_SELECT, '8', MC_KEY_SELECT, '2'}); };
    openHubItem(HUB_LINE_UP);
    swapFirstTwo();
    // The second swap undoes the first, which leaves the list unchanged and BACK without a
    // question.
    swapFirstTwo();
    press({MC_KEY_SELECT, MC_KEY_DOWN, MC_KEY_DOWN});
    screenshot("prematch/line-up");
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), MYENTRY_CHANGE) << "only the pick is cancelled";
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), RACE_INFO) << "with nothing to ask";

    press(MC_KEY_SELECT);
    swapFirstTwo();
    // RIGHT moves from yes to no, so the swap is dropped.
    press({MC_KEY_BACK, MC_KEY_RIGHT, MC_KEY_SELECT});
    EXPECT_EQ(choices().lineUp.user, before.lineUp.user);

    press(MC_KEY_SELECT);
    swapFirstTwo();
    press({MC_KEY_BACK, MC_KEY_SELECT});
    EXPECT_EQ(state(), RACE_INFO);
    EXPECT_EQ(choices().lineUp.user[0], 1);
    // A player's condition moves with him.
    EXPECT_EQ(choices().condition.user[0], before.condition.user[1]);
}

TEST_F(LineUpScreens, MyLeagueOnlyShowsTheTeamAndItsTactics) {
    createPlayer();
    *saves().m_myLeague.playerRecords.goals.find(1) = 12;
    openCompetitionHub(MODE_MY_LEAGUE);
    openHubItem(HUB_LINE_UP);
    ASSERT_EQ(state(), MYTEAM_INFO);
    const auto& rows = protocol().m_myTeamLineUp.rows;
    const auto created = std::find_if(rows.begin(), rows.end(),
                                      [](const LineUpRow& row) { return row.name == "Wren"; });
    ASSERT_NE(created, rows.end());
    EXPECT_EQ(created->goals, 12);
    // The list shows technique before stamina, the reverse of the order in which createPlayer()
    // stores them.
    EXPECT_THAT(created->abilities, testing::ElementsAre(310, 320, 340, 330));
    press(MC_KEY_DOWN, static_cast<int>(created - rows.begin()));
    screenshot("prematch/my-team");
    press(MC_KEY_BACK);

    openHubItem(HUB_STRATEGY);
    EXPECT_EQ(state(), STRATEGY_CHK);
    screenshot("prematch/strategy-view");
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), RACE_INFO);
}

TEST_F(LineUpScreens, AnEditedNameSurvivesARestart) {
    protocol().m_nameEditing.entered = true;
    goTo(MAIN_EDITPLAYER);
    // RIGHT goes to team 1 and DOWN to its second player. With 20 players to a team that is row 20
    // + 1 = 21, read back below.
    press({MC_KEY_RIGHT, MC_KEY_SELECT, MC_KEY_DOWN, MC_KEY_SELECT});
    shell.typedText = "Quillon the Long";
    screenshot("prematch/name-entry");
    press({MC_KEY_SELECT, MC_KEY_BACK});
    EXPECT_EQ(firstBox().text(), "!CSaved successfully.");
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), MAIN_EDITPLAYER);
    restartAtMainMenu();
    // Ten characters of the typed name are kept. The restart proves that the name comes from the
    // save.
    EXPECT_STREQ(menuText(RES_XLS_PLAYER, PLAYER_COLUMN_NAME, 21), "Quillon th");
}

TEST_F(LineUpScreens, AnUpgradeIsBoughtForThePlayerUnderTheCursor) {
    saves().m_option.gPoints = 500;
    protocol().m_playerUp.upgradeMode = true;
    listSeasonSquad();
    const int kicking = saves().m_season.squad[1].kicking;
    press({MC_KEY_DOWN, MC_KEY_SELECT, MC_KEY_RIGHT});
    // Five presses buy one point of kicking each, in the squad as well as in the list on screen.
    press(MC_KEY_SELECT, 5);
    EXPECT_EQ(saves().m_season.squad[1].kicking, kicking + 5);
    EXPECT_EQ(list().rows[1].abilities[0], kicking + 5);
    // Going all the way back also ends the upgrade mode.
    press(MC_KEY_BACK, 3);
    EXPECT_EQ(state(), MAIN_MAINMENU);
    EXPECT_FALSE(protocol().m_playerUp.upgradeMode);
}

}  // namespace
