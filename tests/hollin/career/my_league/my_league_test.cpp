// My league driven by keys through its real screens, with the test deciding how each match ends.

#include <numeric>

#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/handed_back_match.h"

namespace {

using namespace MenuState;

class MyLeague : public support::MainMenuTest {
protected:
    static MyLeagueBlock& career() { return saves().m_myLeague; }
    static MyLeaguePlayer& player() { return career().player; }

    void create(const char* name = "Robin") {
        protocol().m_nMenuMode = MODE_MY_LEAGUE;
        goTo(MYL_NEW);
        ASSERT_EQ(state(), MYL_COUNTRY_SELECT);
        screenshot("my_league_club");
        press(MC_KEY_SELECT);
        ASSERT_EQ(state(), MYL_SET_MY);
        ASSERT_TRUE(firstBox().isOpen()) << "the creation notice";
        press(MC_KEY_SELECT);
        shell.typedText = name;
        press({MC_KEY_SELECT, MC_KEY_SELECT});
        press(MC_KEY_DOWN, 2);
        press(MC_KEY_RIGHT);
        screenshot("my_league_creation");
        press(MC_KEY_DOWN, 3);
        press(MC_KEY_SELECT);
        ASSERT_EQ(state(), MYL_EVENTSCRIPT);
    }

    /// Answers every line and box until the hub takes keys.
    bool reachHub() {
        for (int tick = 0; tick < 20 * kPatience; ++tick) {
            if (state() == MYL_LOCKER && !firstBox().isOpen() && !secondBox().isOpen() &&
                !CSStatic::EXIST_RESERVE_STATE_()) {
                settle();
                if (!firstBox().isOpen() && !secondBox().isOpen()) {
                    return true;
                }
            }
            if (state() == MAIN_MAINMENU) {
                return false;
            }
            pressOnce(MC_KEY_SELECT);
        }
        return false;
    }

    void tapHubButton(int button) {
        const TGXRECT place =
            MenuLayout(RES_PZX_MYL_MAIN, MyLeagueArt::FRAME_TOP_BUTTONS).box(button);
        tap(place);
        if (state() == MYL_LOCKER && !firstBox().isOpen()) {
            tap(place);
        }
    }

    /// From the hub: the match, with that score, and the manager's verdict.
    void playMatch(int scored, int conceded, bool screenshots = false) {
        ASSERT_TRUE(reachHub());
        tapHubButton(HUB_MATCH);
        ASSERT_EQ(state(), MYL_PRE_RACE);
        for (int tick = 0; tick < 4 * kPatience && !support::isMatchDue(); ++tick) {
            pressOnce(MC_KEY_SELECT);
        }
        ASSERT_TRUE(support::isMatchDue())
            << "year " << player().year << " day " << player().matchday;
        support::handBackMatch(scored, conceded, MYL_DIRECTOR_JUDGE);
        BackStack& stack = *protocol().GetStack();
        stack.clear();
        stack.push(MAIN_MAINMENU);
        stack.push(MYL_CONTINUE);
        settle();
        ASSERT_EQ(state(), MYL_DIRECTOR_JUDGE);
        tick(8);
        if (screenshots) {
            screenshot("my_league_judgement");
        }
        press(MC_KEY_SELECT);
        ASSERT_TRUE(firstBox().isOpen()) << "the verdict";
        if (screenshots) {
            screenshot("my_league_verdict");
        }
        press(MC_KEY_SELECT);
        // A knock-out that goes on without the user is played out before the events.
        for (int tick = 0; tick < 4 * kPatience && state() == MYL_PRE_RACE; ++tick) {
            pressOnce(MC_KEY_SELECT);
        }
    }

    static void expectTableAddsUp(int matchdays) {
        const League& league = career().league;
        int wins = 0;
        int losses = 0;
        int goalsFor = 0;
        int goalsAgainst = 0;
        for (const TeamRaceBase& row : league.rows) {
            EXPECT_EQ(row.wins + row.draws + row.losses, matchdays) << "team " << row.team;
            wins += row.wins;
            losses += row.losses;
            goalsFor += row.goalsFor;
            goalsAgainst += row.goalsAgainst;
        }
        EXPECT_EQ(wins, losses);
        EXPECT_EQ(goalsFor, goalsAgainst);
    }

    const TeamRaceBase& userRow() const {
        const League& league = career().league;
        return league.rows[slotOf(league.rows, career().team)];
    }
};

TEST_F(MyLeague, ACreatedPlayerStartsAsAForwardWithHisTypesAbilities) {
    create("Alderic");
    EXPECT_EQ(player().name.str(), "Alderic");
    EXPECT_EQ(player().position, MyLeaguePlayer::kCreatedPosition);
    EXPECT_EQ(player().face, 1) << "right on the face row";
    EXPECT_EQ(career().playerCreated, 1);
    EXPECT_EQ(player().abilities[ABILITY_KICKING], 200 + menuValue(RES_XLS_BASE, 0, 0));
    EXPECT_EQ(player().abilities[ABILITY_STAMINA], 200 + menuValue(RES_XLS_BASE, 3, 0));
    EXPECT_TRUE(CScSaveMgr::ExistFile(kMyLeagueFile));
    ASSERT_TRUE(reachHub());
    screenshot("my_league_hub");
}

TEST_F(MyLeague, AnEmptyNameIsRefusedAndTheCursorGoesBackToIt) {
    protocol().m_nMenuMode = MODE_MY_LEAGUE;
    goTo(MYL_NEW);
    press({MC_KEY_SELECT, MC_KEY_SELECT});
    press(MC_KEY_UP);
    press(MC_KEY_SELECT);
    ASSERT_TRUE(firstBox().isOpen());
    EXPECT_EQ(firstBox().text(), "!CInsert your name.");
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), MYL_SET_MY);
    shell.typedText = "Bo";
    press({MC_KEY_SELECT, MC_KEY_SELECT});
    press(MC_KEY_UP);
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), MYL_EVENTSCRIPT);
}

TEST_F(MyLeague, AYearOfLeagueMatchesAddsUpAndTheNextIsAnInternationalCupYear) {
    create();
    int scored = 0;
    int conceded = 0;
    for (int day = 1; day <= kMatchdaysPerYear; ++day) {
        SCOPED_TRACE(day);
        constexpr int kTableMatchdays = 2 * (kLeagueSize - 1);
        const bool inTable = day <= kTableMatchdays;
        const int goals = day % 3;
        const int against = day % 2;
        playMatch(goals, against, day == 5);
        if (HasFatalFailure()) {
            return;
        }
        if (inTable) {
            scored += goals;
            conceded += against;
            expectTableAddsUp(day);
            EXPECT_EQ(userRow().goalsFor, scored);
            EXPECT_EQ(userRow().goalsAgainst, conceded);
        }
        const YearTeamRecord& record = career().teamRecords.of(1);
        EXPECT_EQ(record.games, day);
        EXPECT_EQ(career().playerRecords.games.of(1), day);
        if (day == 5) {
            restartAtMainMenu();
            protocol().m_nMenuMode = MODE_MY_LEAGUE;
            goTo(MYL_CONTINUE);
            EXPECT_EQ(player().matchday, 6) << "the career resumes where it stopped";
            EXPECT_EQ(userRow().goalsFor, scored);
        }
    }
    ASSERT_TRUE(reachHub());
    EXPECT_EQ(player().year, 2);
    EXPECT_EQ(player().matchday, 1);
    EXPECT_EQ(career().worldCup.stage, CUP_STAGE_FRIENDLIES);
    EXPECT_EQ(career().league.rows[0].wins + career().league.rows[0].losses, 0);
}

struct YearEnd {
    int finishedYear;
    int popularity;
    int ending;  ///< Or `kNoEnding`: the career goes on.
};

class YearEnds : public MyLeague, public testing::WithParamInterface<YearEnd> {};

TEST_P(YearEnds, TheYearEndScriptJudgesTheYearJustFinished) {
    const YearEnd& expected = GetParam();
    create();
    ASSERT_TRUE(reachHub());
    const int legends = saves().m_option.legendCount();
    player().year = static_cast<uint16_t>(expected.finishedYear);
    player().matchday = kMatchdaysPerYear;
    player().popularity = expected.popularity;
    career().league = League{};
    career().league.phase = LEAGUE_PHASE_FRIENDLIES;
    saves().SaveMyLeague();
    playMatch(1, 0);
    int ending = kNoEnding;
    for (int tick = 0; tick < 40 * kPatience && state() != MAIN_MAINMENU; ++tick) {
        if (career().pendingEnding != 0 && ending == kNoEnding) {
            ending = career().pendingEnding;
            screenshot("my_league_ending");
        }
        if (state() == MYL_LOCKER && ending == kNoEnding) {
            break;
        }
        pressOnce(MC_KEY_SELECT);
    }
    EXPECT_EQ(ending, expected.ending);
    if (expected.ending == kNoEnding) {
        EXPECT_EQ(player().year, expected.finishedYear + 1);
        EXPECT_TRUE(reachHub());
        return;
    }
    EXPECT_EQ(state(), MAIN_MAINMENU);
    EXPECT_FALSE(CScSaveMgr::ExistFile(kMyLeagueFile));
    if (expected.ending == ENDING_LEGEND) {
        EXPECT_EQ(saves().m_option.legendCount(), legends + 1);
        EXPECT_EQ(saves().m_option.legends[legends].name.str(), "Robin");
    }
}

INSTANTIATE_TEST_SUITE_P(MyLeague, YearEnds,
                         testing::Values(YearEnd{13, 5000, ENDING_LEGEND},
                                         YearEnd{7, 100, ENDING_RELEASED},
                                         YearEnd{7, 5000, kNoEnding}));

TEST_F(MyLeague, TheEndingsFollowThePopularityOfTheYearJustFinished) {
    constexpr YearEnd kCases[] = {
        {13, 3000, ENDING_LEGEND},     {13, 2999, ENDING_STAR},
        {7, 449, ENDING_RELEASED},     {7, 450, kNoEnding},
        {10, 1299, ENDING_JOURNEYMAN}, {10, 1499, ENDING_COACH},
        {10, 1500, kNoEnding},         {5, 0, kNoEnding},
    };
    for (const YearEnd& check : kCases) {
        SCOPED_TRACE(check.finishedYear * 10000 + check.popularity);
        player().year = static_cast<uint16_t>(check.finishedYear + 1);
        player().matchday = 1;
        player().popularity = check.popularity;
        player().endingCheckDue = 1;
        EXPECT_EQ(CScMenuMyLeague::ENDING_CHECKER(), check.ending);
        EXPECT_EQ(player().endingCheckDue, 0);
        EXPECT_EQ(CScMenuMyLeague::ENDING_CHECKER(), kNoEnding) << "the check is made once";
    }
    player().year = 14;
    player().endingCheckDue = 1;
    player().matchday = 2;
    EXPECT_EQ(CScMenuMyLeague::ENDING_CHECKER(), kNoEnding) << "only on the first matchday";
}

}  // namespace
