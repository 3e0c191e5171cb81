#include "hollin/career/season/season_layout.h"
#include "hollin/career/season/season_menu.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/handed_back_match.h"

namespace {

using namespace MenuState;

class SeasonCareer : public support::MainMenuTest {
protected:
    static SeasonBlock& season() { return saves().m_season; }
    static SeasonDirector& club() { return saves().m_season.director; }

    void begin() {
        protocol().m_nMenuMode = MODE_SEASON;
        goTo(SEA_NEW);
        ASSERT_EQ(state(), SEA_COUNTRY_SELECT);
        press(MC_KEY_SELECT);
        ASSERT_EQ(state(), SEA_COUNTRY_SELECT) << "the key that closes the guide chooses nothing";
        press(MC_KEY_SELECT);
        ASSERT_EQ(season().active, 1);
        reachLocker();
    }

    /// Reads the events through, and closes the hub's notices.
    void reachLocker() {
        for (int step = 0; step < 20 * kPatience; ++step) {
            const bool boxed = firstBox().isOpen() || secondBox().isOpen();
            if (state() == SEA_PRE_RACE ||
                (state() == SEA_LOCKER && !boxed && !seasonHub().buttons.running)) {
                return;
            }
            if (state() == SEA_LOCKER || state() == SEA_EVENTSCRIPT || state() == SEA_NEXT_YEAR) {
                pressOnce(boxed || state() != SEA_LOCKER ? MC_KEY_SELECT : MC_KEY_NONE);
            } else {
                tick(1);
            }
            if (state() == MAIN_MAINMENU) {
                return;
            }
            noteWhatIsShown();
        }
        ADD_FAILURE() << "stuck in state " << state();
    }

    /// From the hub to the user's match, which ends as the test says, and back to the hub.
    void play(int scored, int conceded) {
        if (state() == SEA_LOCKER) {
            pressButton(CScMenuSeason::BUTTON_MATCH);
        }
        for (int step = 0; step < kPatience && !support::isMatchDue(); ++step) {
            pressOnce(MC_KEY_SELECT);
        }
        ASSERT_TRUE(support::isMatchDue()) << "year " << club().year << " day " << club().matchday;
        support::handBackMatch(scored, conceded, SEA_DIRECTOR_JUDGE);
        // As the match's hand-off leaves it: back from the judgement continues the career.
        BackStack& stack = *protocol().GetStack();
        stack.clear();
        stack.push(MAIN_MAINMENU);
        stack.push(SEA_CONTINUE);
        settle();
        ASSERT_EQ(state(), SEA_DIRECTOR_JUDGE);
        press(MC_KEY_SELECT);
        ASSERT_TRUE(firstBox().isOpen());
        press(MC_KEY_SELECT);
        reachLocker();
    }

    void noteWhatIsShown() {
        if (season().pendingEnding != 0) {
            m_ending = season().pendingEnding;
        }
        const bool complete =
            firstBox().isOpen() && firstBox().purpose() == Purpose::SEASON_COMPLETE;
        if (complete && m_completeShown++ == 0) {
            m_seasonEnds.push_back(firstBox().text());
        } else if (complete && m_completeShown == 5) {
            screenshot("season_complete");
        } else if (!complete) {
            m_completeShown = 0;
        }
        if (state() == SEA_NEXT_YEAR && protocol().m_screenAnimation == 20) {
            screenshot("season_next_year");
        }
    }

    std::vector<std::string> m_seasonEnds;
    int m_ending = 0;
    int m_completeShown = 0;  ///< Steps for which the box of the year's end has been open.

    /// Taps a button of the hub: a first tap that only moves the cursor there is followed by one
    /// that chooses it.
    void pressButton(int button) {
        const TGXRECT place =
            MenuLayout(RES_PZX_MYL_MAIN, SeasonArt::FRAME_LOCKER_BUTTONS).box(button);
        tap(place);
        if (state() == SEA_LOCKER && !firstBox().isOpen() && !seasonHub().subListOpen) {
            tap(place);
        }
    }
};

/// Every result is entered for both of its teams.
template <size_t Count>
void expectBalanced(const std::array<TeamRaceBase, Count>& rows, int gamesEach) {
    int wins = 0, losses = 0, draws = 0, scored = 0, conceded = 0;
    for (const TeamRaceBase& row : rows) {
        wins += row.wins;
        losses += row.losses;
        draws += row.draws;
        scored += row.goalsFor;
        conceded += row.goalsAgainst;
        if (gamesEach >= 0) {
            EXPECT_EQ(row.wins + row.draws + row.losses, gamesEach) << "team " << row.team;
        }
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(draws % 2, 0);
    EXPECT_EQ(scored, conceded);
}

void expectTablesAddUp(const SeasonBlock& block) {
    const SeasonDirector& club = block.director;
    if (!isInternationalCupYear(club.year)) {
        if (block.league.phase == LEAGUE_PHASE_TABLE && club.matchday > 1) {
            expectBalanced(block.league.rows, club.matchday - 1);
        }
        return;
    }
    expectBalanced(block.worldCup.qualifiers.rows, -1);
    expectBalanced(block.worldCup.finalQualifiers.rows, -1);
    expectBalanced(block.worldCup.groups.rows, -1);
}

TEST_F(SeasonCareer, ThirdMissedGoalEndsTheCareerAfterLeagueAndCupYears) {
    begin();
    const int team = season().team;
    int noticesOfTheYearsEnd = 0;
    int newSeasonEvents = 0;
    while (state() == SEA_LOCKER || state() == SEA_PRE_RACE) {
        const int year = club().year;
        const int matchday = club().matchday;
        const YearTeamRecord before = season().teamRecords.of(year);
        play(0, 1);
        if (HasFatalFailure()) {
            return;
        }
        if (club().year == year) {
            ASSERT_EQ(club().matchday, matchday + 1);
            const YearTeamRecord after = season().teamRecords.of(year);
            EXPECT_EQ(after.games, before.games + 1);
            EXPECT_EQ(after.losses, before.losses + 1);
            EXPECT_EQ(after.goalsAgainst, before.goalsAgainst + 1);
            expectTablesAddUp(season());
        } else if (state() != MAIN_MAINMENU) {
            ++noticesOfTheYearsEnd;
            EXPECT_EQ(club().matchday, 1);
            EXPECT_EQ(season().teamRecords.of(year).games, kMatchdaysPerYear);
            EXPECT_THAT(season().conditions, testing::Each(testing::Ge(kRestedCondition)));
            newSeasonEvents += club().newSeasonEventRun;
        }
        if (year == 2 && matchday == 20) {
            screenshot("season_cup_locker");
            restartAtMainMenu();
            protocol().m_nMenuMode = MODE_SEASON;
            goTo(SEA_CONTINUE);
            reachLocker();
            EXPECT_EQ(club().year, 2);
            EXPECT_EQ(club().matchday, 21);
            EXPECT_EQ(season().team, team);
        }
    }
    EXPECT_EQ(state(), MAIN_MAINMENU);
    // A cup year without a placing keeps its rank undecided, which meets any goal of a rank.
    EXPECT_EQ(noticesOfTheYearsEnd, 3) << "the fourth year's end leads to the ending";
    EXPECT_EQ(newSeasonEvents, 3);
    EXPECT_FALSE(CScSaveMgr::ExistFile(kSeasonFile));
    EXPECT_EQ(m_ending, ENDING_DISMISSED);
    ASSERT_EQ(m_seasonEnds.size(), 4u);
    EXPECT_EQ(m_seasonEnds[0],
              "!CSeason complete(goal was not achieved)!C!NTeamwork will be reduced by 50%.");
    EXPECT_EQ(m_seasonEnds[1], "!CSeason complete.!C!NTeamwork will be reduced by 30%.");
}

}  // namespace
