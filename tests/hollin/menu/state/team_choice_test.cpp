/*
 * Checks the choice of a team by its flag, first as moves of the bare cursor and then on the
 * screen that name editing, cups and careers share. What the screen does with the chosen team
 * depends on the save data and on the flags in m_nameEditing, so a case sets these before it
 * enters MAIN_EDITPLAYER. The cases press or tap once to choose and then look at the reserved
 * state, the stack and the saves, without running the next screen.
 */
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/menu/layout/team_choice_layout.h"
#include "hollin/menu/prematch/team_areas.h"
#include "hollin/menu/ui/transitions.h"
#include "tests/support/hollin/game_test.h"

namespace {

using namespace MenuState;

TEST(TeamCursorTest, MovesThroughTheAreasGrids) {
    // A cursor is an area and a position in it, and a full row holds nine. Right from the end of a
    // row enters the next area on the same row: {0, 17} goes to {1, 9}. Area 3 has a single row
    // that ends at 5, so {3, 5} goes to {4, 0} and down stays put. The keys '1' and '3' change the
    // area and go to position 0, wrapping from area 0 to 5.
    const struct {
        TeamCursor from;
        int key;
        TeamCursor to;
    } moves[] = {
        {{3, 5}, MC_KEY_RIGHT, {4, 0}},  {{4, 0}, MC_KEY_LEFT, {3, 5}},
        {{0, 17}, MC_KEY_RIGHT, {1, 9}}, {{5, 8}, MC_KEY_RIGHT, {0, 0}},
        {{2, 9}, MC_KEY_RIGHT, {2, 1}},  {{3, 0}, MC_KEY_LEFT, {2, 8}},
        {{0, 9}, MC_KEY_LEFT, {5, 17}},  {{5, 9}, MC_KEY_LEFT, {4, 7}},
        {{0, 12}, MC_KEY_DOWN, {0, 3}},  {{0, 3}, MC_KEY_UP, {0, 12}},
        {{2, 5}, MC_KEY_DOWN, {2, 9}},   {{2, 5}, MC_KEY_UP, {2, 5}},
        {{3, 4}, MC_KEY_DOWN, {3, 4}},   {{0, 12}, MC_KEY_UP, {0, 3}},
        {{0, 7}, '1', {5, 0}},           {{0, 7}, '3', {1, 0}},
    };
    for (const auto& move : moves) {
        const TeamCursor moved = move.from.moved(move.key);
        EXPECT_EQ(std::pair(moved.area, moved.position), std::pair(move.to.area, move.to.position))
            << "move " << &move - moves;
    }
}

class TeamChoice : public support::MainMenuTest {
protected:
    static int team() { return commonUi().teamCursor().team(); }

    void openForNameEditing() { press({MC_KEY_UP, MC_KEY_SELECT}); }

    void openForCup(eCupKind kind) {
        saves().InitCup();
        // The kind decides which areas are offered, so it is set before the screen is entered.
        saves().m_cup.kind = kind;
        goTo(MAIN_EDITPLAYER);
    }
};

TEST_F(TeamChoice, ASecondTapOpensTheTeamForNameEditing) {
    openForNameEditing();
    tap(MenuLayout(RES_PZX_RACE_MAIN, TeamChoiceArt::FRAME_TEAM_CHOICE)
            .touch(TeamChoiceArt::TOUCH_NEXT_AREA));
    tap(CScCommonUI::MyFlagPos(11));
    screenshot("team_choice");
    // Area 0 takes up teams 0 to 17, so flag 11 of area 1 is team 18 + 11 = 29.
    ASSERT_EQ(team(), 29);
    const TGXPOINT flag = centreOf(toScreen(CScCommonUI::MyFlagPos(11)));
    // The second tap must not settle, or the reserved state would be run before it can be
    // compared.
    tapOnce(flag.x, flag.y);

    EXPECT_EQ(CSStatic::RESERVED_STATE_, MYENTRY_CHANGE);
    const PreMatchArea& match = protocol().m_preMatch;
    EXPECT_EQ(protocol().m_nameEditing.team, 29);
    // Player ids run 20 to a team, so team 29 begins at 580 and its slot 17 holds 597. The slot
    // after that is empty.
    EXPECT_EQ(match.lineUp.user[17], 597);
    EXPECT_EQ(match.lineUp.user[18], -1);
    EXPECT_EQ(match.condition.user[17], 9999);
    EXPECT_EQ(match.formation.user, kFormations[match.formationIndex.user]);

    protocol().goBack();
    settle();
    EXPECT_EQ(state(), MAIN_EDITPLAYER);
    EXPECT_EQ(team(), 29);
}

TEST_F(TeamChoice, ARememberedPlaceOutsideTheGridIsBroughtIn) {
    saves().m_option.teamSelectArea = 3;
    saves().m_option.teamSelectPosition = 17;
    openForNameEditing();
    // Area 3 ends at position 5, so the remembered 17 has no flag there and the cursor comes to
    // the last one, team 46 + 5 = 51.
    EXPECT_EQ(team(), 51);
}

TEST_F(TeamChoice, TheCentreKeyResetsAllNamesAfterAQuestion) {
    const auto firstName = [] {
        return std::string(menuText(RES_XLS_PLAYER, PLAYER_COLUMN_NAME, 0));
    };
    const std::string given = firstName();
    saves().LoadPlayerName();
    saves().SetPlayer(0, "Edited");
    saves().SavePlayerName();
    // The restart makes the game take the edited name from the file, as it would for a player who
    // comes back.
    restartAtMainMenu();
    openForNameEditing();
    tap(240, 305);
    screenshot("names_reset");
    // The question's default answer declines, so select alone leaves the names as they are. The
    // left key below moves to the other answer.
    press(MC_KEY_SELECT);
    EXPECT_EQ(firstName(), "Edited");

    press({'#', MC_KEY_LEFT, MC_KEY_SELECT});
    EXPECT_EQ(firstBox().text(), "!CReset completed.");
    EXPECT_EQ(firstName(), given);
    // The second restart shows that the reset reached the file and not just the names in memory.
    restartAtMainMenu();
    EXPECT_EQ(firstName(), given);
}

TEST_F(TeamChoice, ACupOffersItsOwnAreasAndMayStartAtTheKnockOut) {
    const struct {
        eCupKind kind;
        int team;
        bool knockOut;
    } cups[] = {{CUP_EUROPEAN, 19, false},
                {CUP_AMERICAN, 47, true},
                {CUP_ASIAN, 62, true},
                {CUP_TORVANE, 53, false}};
    for (const auto& cup : cups) {
        SCOPED_TRACE(cup.kind);
        openForCup(cup.kind);
        // '1' wraps to the last area that the cup offers and goes to its position 0, so the first
        // key has no say in the result. For the European cup that is area 1, and one step right
        // gives team 18 + 1 = 19.
        press({MC_KEY_RIGHT, '1', MC_KEY_RIGHT});
        screenshot("team_choice_cup_" + std::to_string(cup.kind));
        pressOnce(MC_KEY_SELECT);
        EXPECT_EQ(CSStatic::RESERVED_STATE_, CUP_PRE_RACE);
        EXPECT_EQ(CScreenMng::instance().m_nMode, SCREEN_MODE_WIPE);
        // The team screen itself is not kept on the stack, so going back from the cup leads to the
        // main menu.
        EXPECT_EQ(protocol().GetStack()->count, 1);
        EXPECT_EQ(protocol().GetStack()->states[0], MAIN_MAINMENU);

        // Clearing the cup in memory before loading it means that the values below can come from
        // the file alone.
        saves().InitCup();
        saves().LoadCup();
        EXPECT_EQ(saves().m_cup.team, cup.team);
        EXPECT_EQ(saves().m_cup.started, 1);
        // A cup that starts at the knock-out begins on matchday 4 with its group stage marked as
        // begun.
        EXPECT_EQ(saves().m_cup.matchday == 4, cup.knockOut);
        EXPECT_EQ(saves().m_cup.worldCup.groupStageBegun != 0, cup.knockOut);
    }
}

TEST_F(TeamChoice, ACareerTakesTheTeamAndItsFlagIsCleared) {
    NameEditing& modes = protocol().m_nameEditing;
    saves().InitSeason();
    modes.seasonCountrySelect = true;
    goTo(MAIN_EDITPLAYER);
    press(MC_KEY_RIGHT, 2);
    pressOnce(MC_KEY_SELECT);
    EXPECT_EQ(CSStatic::RESERVED_STATE_, SEA_CONTINUE);
    saves().InitSeason();
    saves().LoadSeason();
    EXPECT_EQ(saves().m_season.active, 1);
    // With 20 ids to a team, the first player of team 2 is 40.
    EXPECT_EQ(saves().m_season.squad[0].id, 40);

    modes.myLeagueCountrySelect = true;
    goTo(MAIN_EDITPLAYER);
    // No key moves the cursor this time: it is still on team 2, where the season's choice left it.
    pressOnce(MC_KEY_SELECT);
    EXPECT_EQ(CSStatic::RESERVED_STATE_, MYL_SET_MY);
    EXPECT_EQ(saves().m_myLeague.team, 2);
    EXPECT_EQ(saves().m_myLeague.playerCreated, 1);
    EXPECT_FALSE(modes.myLeagueCountrySelect);

    modes.seasonCountrySelect = true;
    goTo(MAIN_EDITPLAYER);
    // Leaving without a choice has to clear the flag too, or the next visit to the screen would
    // still be taken for a season's choice.
    press(MC_KEY_BACK);
    EXPECT_FALSE(modes.seasonCountrySelect);
}

}  // namespace
