/*
 * Plays whole season careers through their screens, and checks the tables, the records, the
 * endings and the saved file. The loops rest on play(), which hands back one match with a chosen
 * score and reads on until the hub, a match preview or the main menu shows. On the way the fixture
 * collects the endings and the texts of each year's end, which outlast the matches and are
 * compared when a career is over. Blocks changed by hand are saved before a restart, since the
 * career then goes on from its file.
 */
#include <set>

#include "hollin/menu/state/sub_menu_factory.h"
#include "tests/hollin/career/season/season_fixture.h"
#include "tests/support/hollin/random_input.h"
#include "tests/support/long_runs.h"

namespace {

using namespace MenuState;
using support::SeasonCareer;

/// Every result is entered for both of its teams.
template <size_t Count>
void expectBalanced(const std::array<TeamRaceBase, Count>& rows, int gamesEach) {
    int wins = 0, losses = 0, draws = 0, scored = 0, conceded = 0;
    // Sums each column over the rows, so that the totals of the two sides of every result can be
    // set against each other.
    for (const TeamRaceBase& row : rows) {
        wins += row.wins;
        losses += row.losses;
        draws += row.draws;
        scored += row.goalsFor;
        conceded += row.goalsAgainst;
        // A negative gamesEach leaves out the count of games for each row, and only the totals are
        // compared.
        if (gamesEach >= 0) {
            EXPECT_EQ(row.wins + row.draws + row.losses, gamesEach) << "team " << row.team;
        }
    }
    EXPECT_EQ(wins, losses);
    // A draw is entered in two rows, so three drawn matches add six and the sum stays even.
    EXPECT_EQ(draws % 2, 0);
    EXPECT_EQ(scored, conceded);
}

// Checks the tables that belong to the kind of year: the league's in an ordinary year, those of
// the three cup stages in a cup year.
void expectTablesAddUp(const SeasonBlock& block) {
    const SeasonDirector& club = block.director;
    if (!isInternationalCupYear(club.year)) {
        // The matchday is the one still to be played, so on matchday 5 each row must hold 4 games.
        // Outside the table phase this count does not apply.
        if (block.league.phase == LEAGUE_PHASE_TABLE && club.matchday > 1) {
            expectBalanced(block.league.rows, club.matchday - 1);
        }
        return;
    }
    // The cup's rows are checked for balance alone. A table of zeros balances too, so the stage
    // reached does not matter.
    expectBalanced(block.worldCup.qualifiers.rows, -1);
    expectBalanced(block.worldCup.finalQualifiers.rows, -1);
    expectBalanced(block.worldCup.groups.rows, -1);
}

TEST_F(SeasonCareer, ThirdMissedGoalEndsTheCareerAfterLeagueAndCupYears) {
    begin();
    const int team = season().team;
    int noticesOfTheYearsEnd = 0;
    int newSeasonEvents = 0;
    // Each pass loses one match 0-1. The loop ends when the career leaves the hub and the match
    // preview, which here means its ending.
    while (state() == SEA_LOCKER || state() == SEA_PRE_RACE) {
        const int year = club().year;
        const int matchday = club().matchday;
        // A copy, to be compared with the record after the match has been entered.
        const YearTeamRecord before = season().teamRecords.of(year);
        play(0, 1);
        // A failed ASSERT inside play() returns from play() alone, so the loop has to stop here
        // itself.
        if (HasFatalFailure()) {
            return;
        }
        // Within a year, a match moves the career on by one matchday and adds exactly one defeat
        // to the year's record.
        if (club().year == year) {
            ASSERT_EQ(club().matchday, matchday + 1);
            const YearTeamRecord after = season().teamRecords.of(year);
            EXPECT_EQ(after.games, before.games + 1);
            EXPECT_EQ(after.losses, before.losses + 1);
            EXPECT_EQ(after.goalsAgainst, before.goalsAgainst + 1);
            expectTablesAddUp(season());
        } else if (state() != MAIN_MAINMENU) {
            // The year has changed and the career goes on: the new year starts at matchday 1, and
            // the old one keeps a full record.
            ++noticesOfTheYearsEnd;
            EXPECT_EQ(club().matchday, 1);
            EXPECT_EQ(season().teamRecords.of(year).games, kMatchdaysPerYear);
            EXPECT_THAT(season().conditions, testing::Each(testing::Ge(kRestedCondition)));
            newSeasonEvents += club().newSeasonEventRun;
        }
        // Held from after the first match of year 3, this shows at that year's end: the goal is
        // missed as in year 1, but teamwork falls by 30% and not 50%.
        if (year == 3 && matchday == 1) {
            club().lossReductionHeld = 1;
        }
        // Restarts in the middle of a cup year. Matchday 20 has just been played and nothing is
        // saved by hand, so coming back at matchday 21 shows that the career saved itself.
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
    EXPECT_EQ(m_cupGroups.stagesBegun(), 1) << "a losing side goes no further than the qualifiers";
    // A cup year without a placing keeps its rank undecided, which meets any goal of a rank.
    EXPECT_EQ(noticesOfTheYearsEnd, 3) << "the fourth year's end leads to the ending";
    EXPECT_EQ(newSeasonEvents, 3);
    EXPECT_FALSE(CScSaveMgr::ExistFile(kSeasonFile));
    EXPECT_EQ(m_ending, ENDING_DISMISSED);
    // One text for each year's end, in order, so index 2 is the third year.
    ASSERT_EQ(m_seasonEnds.size(), 4u);
    EXPECT_EQ(m_seasonEnds[0],
              "!CSeason complete(goal was not achieved)!C!NTeamwork will be reduced by 50%.");
    EXPECT_EQ(m_seasonEnds[1], "!CSeason complete.!C!NTeamwork will be reduced by 30%.");
    EXPECT_EQ(m_seasonEnds[2],
              "!CSeason complete(goal was not achieved)!C!NTeamwork will be reduced by 30%.!C!N!"
              "cff0000<Applied item reduction correction>!c000000");
}

TEST_F(SeasonCareer, AWinningYearTakesTheTitleThroughThePlayOffsAndThenTheCupsGroups) {
    begin();
    const int team = season().team;
    int userMatches = 0;
    while (club().year == 1 && (state() == SEA_LOCKER || state() == SEA_PRE_RACE)) {
        play(2, 0);
        ++userMatches;
        // Once the play-offs begin, the teams no longer have equal numbers of games.
        if (club().year == 1 && season().league.phase == LEAGUE_PHASE_TABLE) {
            expectTablesAddUp(season());
        }
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(userMatches, kMatchdaysPerYear);
    EXPECT_EQ(club().year, 2);
    EXPECT_EQ(season().teamRecords.of(1).wins, kMatchdaysPerYear);
    EXPECT_EQ(club().yearRank, SeasonDirector::kNoRank) << "the year's income has used it";
    // The rank is read from the history, which still has it after the director's own has been
    // cleared.
    EXPECT_EQ(saves().m_network.seasonHistory.of(1).rank, 1);
    EXPECT_EQ(saves().m_option.unlocks[UNLOCK_TITLE_IN_FIRST_YEAR], 1);
    EXPECT_EQ(season().team, team);
    ASSERT_EQ(m_seasonEnds.size(), 1u);
    EXPECT_EQ(m_seasonEnds[0], "!CSeason complete.!C!NTeamwork will be reduced by 30%.");

    // The International Cup year that follows: a winning side plays every group stage.
    while (club().year == 2 && (state() == SEA_LOCKER || state() == SEA_PRE_RACE)) {
        play(2, 0);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(club().year, 3);
    EXPECT_EQ(m_cupGroups.stagesBegun(), 3) << "qualifiers, final qualifiers and the groups";
    EXPECT_EQ(season().teamRecords.of(2).wins, kMatchdaysPerYear);
}

TEST_F(SeasonCareer, TenMatchesPlayedInjuredEndTheCareerAtTheNextEvents) {
    begin();
    // The injury starts with its full number of treatments, and no hospital visit lowers it
    // between the matches.
    season().ailments.injury = Ailments::kInjuryTreatments;
    club().missedGoals = 3;  // Their ending waits for the end of the year; this one does not.
    saves().SaveSeason();
    // The check at the top of each pass demands that no ending has begun while matches remain. The
    // last play() also reads the ending through to the main menu.
    for (int match = 0; match < 10 && state() != MAIN_MAINMENU; ++match) {
        EXPECT_EQ(m_ending, 0);
        play(1, 1);
    }
    EXPECT_EQ(m_ending, ENDING_TEAM_INJURED);
    EXPECT_EQ(state(), MAIN_MAINMENU);
    EXPECT_FALSE(CScSaveMgr::ExistFile(kSeasonFile));
}

TEST_F(SeasonCareer, AnAilingRunOutranksTheYearsEndingAndPlaysOnAfterARestart) {
    begin();
    // Both endings are due at once: a run of ten for the ailment, and three missed goals with the
    // year's check pending.
    club().ailmentRuns = {10, 0};
    club().missedGoals = 3;
    club().endingCheckDue = 1;
    ASSERT_EQ(club().matchday, 1);
    saves().SaveSeason();
    // The first entry begins the ending from the run of ten. The second finds that run cleared and
    // has only the pending ending from the file.
    for (int entry = 0; entry < 2; ++entry) {
        restartAtMainMenu();
        protocol().m_nMenuMode = MODE_SEASON;
        goTo(SEA_CONTINUE);
        tick(3);
        ASSERT_EQ(state(), SEA_EVENTSCRIPT);
        EXPECT_EQ(season().pendingEnding, ENDING_TEAM_INJURED) << "entry " << entry;
        EXPECT_EQ(club().endingCheckDue, 0) << "the year's ending was looked at and passed over";
        // From here on only the ending that has begun can bring it back.
        club().ailmentRuns = {0, 0};
        saves().SaveSeason();
    }
    reachLocker();
    EXPECT_EQ(state(), MAIN_MAINMENU);
    EXPECT_EQ(m_ending, ENDING_TEAM_INJURED);
    EXPECT_FALSE(CScSaveMgr::ExistFile(kSeasonFile));
}

TEST_F(SeasonCareer, ItsScreensBearRandomKeysTapsAndPauses) {
    begin();
    // Points to spend, so that random keys can get through purchases in the shops.
    saves().m_option.gPoints = 50000;
    support::RandomInput input(
        *this,
        {MC_KEY_UP, MC_KEY_DOWN, MC_KEY_LEFT, MC_KEY_RIGHT, MC_KEY_SELECT, MC_KEY_BACK, '#', '5'},
        {60, 39}, 7);
    std::set<int> visited;
    for (int step = 0; step < support::wholeOrSample(6000, 2000); ++step) {
        input.step();
        visited.insert(state());
        // A match, or the way out of the season, starts the career again from its file.
        const int next = support::comingState();
        // The line-up screen is let through because signing a legend leads there. Any other state
        // that is no sub-menu is replaced by a season, a new one if none is active.
        if (!subMenuOf(next) && next != MYENTRY_CHANGE) {
            support::enterModeAt(MODE_SEASON,
                                 saves().m_season.active != 0 ? SEA_CONTINUE : SEA_NEW);
        }
    }
    // Other screens may be visited as well; these are the ones the keys must have reached.
    EXPECT_THAT(visited, testing::IsSupersetOf({SEA_EVENTSCRIPT, SEA_LOCKER, SEA_TEAMINFO,
                                                SEA_MONEYITEM, SEA_BUYPLAYER, SEA_PRE_RACE}));
}

}  // namespace
