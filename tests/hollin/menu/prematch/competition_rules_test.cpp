// The rules by which leagues and cups count, called as the competitions call them.
#include "hollin/gfx/random.h"
#include "hollin/menu/prematch/team_areas.h"
#include "tests/hollin/menu/prematch/pre_match_fixture.h"

namespace {

class CompetitionRules : public PreMatchTest {
protected:
    void SetUp() override {
        PreMatchTest::SetUp();
        // A fixed start for the random numbers makes the drawn scores the same on each run. The
        // four blocks are reset so that no test counts on top of another's figures.
        g_uiRandomNext = 20261228;
        saves().InitMyLeague();
        saves().InitSeason();
        saves().InitCup();
        saves().InitNetWork();
    }

    static void setMode(MenuMode mode) { protocol().m_nMenuMode = mode; }

    static TeamRaceBase row(int team) {
        TeamRaceBase row;
        row.team = static_cast<uint16_t>(team);
        return row;
    }

    /// The line of a table as wins, draws, losses, goals for and against; points stay 0.
    static std::array<int, 6> line(const TeamRaceBase& row) {
        return {row.points, row.wins, row.draws, row.losses, row.goalsFor, row.goalsAgainst};
    }
};

// The sample teams differ by well under a tenth of a percent, so the strongest and the weakest of
// all are taken: after the common part is removed and the ratio raised to the 256th power, the
// stronger keeps about 85 % of the goals of the draws, and both score the last goal alike.
TEST_F(CompetitionRules, TheStrongerSideTakesMostGoalsAndNoSideScoresTen) {
    int strong = 0;
    int weak = 0;
    // The start of the last area plus its size is one past the last team.
    const int lastTeam = AreaTeamFrame.back() + AreaTeamSize.back();
    for (int team = 1; team < lastTeam; ++team) {
        const int strength = CScCommonUI::teamStrength(team);
        strong = strength > CScCommonUI::teamStrength(strong) ? team : strong;
        weak = strength < CScCommonUI::teamStrength(weak) ? team : weak;
    }
    ASSERT_NE(CScCommonUI::teamStrength(strong), CScCommonUI::teamStrength(weak));
    std::array<int, 2> goals{};
    int mostForOneSide = 0;
    for (int match = 0; match < 2000; ++match) {
        int a = 0;
        int b = 0;
        // The stronger side is named first in every other match, so an advantage of either place
        // evens out over the 2000. The goals are sorted back by strength below.
        const bool strongFirst = match % 2 == 0;
        CScCommonUI::GetComputerPoint(strongFirst ? strong : weak, strongFirst ? weak : strong, a,
                                      b);
        goals[0] += strongFirst ? a : b;
        goals[1] += strongFirst ? b : a;
        mostForOneSide = std::max({mostForOneSide, a, b});
    }
    // More than 2000 goals in 2000 matches means over one a match for the stronger side, and the
    // weaker one has to stay below half of that.
    EXPECT_GT(goals[0], 2000);
    EXPECT_LT(goals[1] * 2, goals[0]);
    EXPECT_LE(mostForOneSide, 9);
}

TEST_F(CompetitionRules, ALeagueResultIsEnteredForBothSides) {
    League league;
    // The teams sit in rows 3 and 9 and are named in either order below, so the rows have to be
    // found by team and not by position.
    league.rows[3] = row(40);
    league.rows[9] = row(41);
    CScCommonUI::ChkLeaguePoint(41, 40, 3, 1, &league, true);
    CScCommonUI::ChkLeaguePoint(40, 41, 2, 2, &league, true);
    // Team 40 loses 1:3 and draws 2:2, which makes 1 + 2 = 3 goals for and 3 + 2 = 5 against. Team
    // 41 has the same figures mirrored.
    EXPECT_EQ(line(league.rows[3]), (std::array<int, 6>{0, 0, 1, 1, 3, 5}));
    EXPECT_EQ(line(league.rows[9]), (std::array<int, 6>{0, 1, 1, 0, 5, 3}));

    CScCommonUI::ChkLeaguePoint(40, 41, 50, 0, &league, false);
    EXPECT_LE(league.rows[3].goalsFor, 3 + 9) << "an unplayed match ignores the given score";
    // Both rows had 3 here before, so what one side scored in the drawn match must equal what the
    // other let in.
    EXPECT_EQ(league.rows[3].goalsFor - 3, league.rows[9].goalsAgainst - 3);
    EXPECT_EQ(league.rows[3].wins + league.rows[3].draws + league.rows[3].losses, 3);
}

TEST_F(CompetitionRules, ACupResultGoesToTheDrawPositionsOfItsGroupStage) {
    WorldCup cup;
    CScCommonUI::ChkCupPoint(CUP_STAGE_FINAL_QUALIFIERS, 1, 0, 3, 2, 0, &cup, true);
    // A group has four rows in a single list: group 1 begins at 4 * 1 = 4, so its slots 0 and 3
    // are rows 4 and 7.
    EXPECT_EQ(line(cup.finalQualifiers.rows[4]), (std::array<int, 6>{0, 1, 0, 0, 2, 0}));
    EXPECT_EQ(line(cup.finalQualifiers.rows[7]), (std::array<int, 6>{0, 0, 0, 1, 0, 2}));

    const WorldCup before = cup;
    // The last 16 has no groups, the final qualifiers have no group 2, and a group has no slot 4.
    // Each call must leave the whole cup as it was.
    CScCommonUI::ChkCupPoint(CUP_STAGE_LAST_16, 0, 0, 1, 2, 0, &cup, true);
    CScCommonUI::ChkCupPoint(CUP_STAGE_FINAL_QUALIFIERS, 2, 0, 1, 2, 0, &cup, true);
    CScCommonUI::ChkCupPoint(CUP_STAGE_GROUPS, 0, 0, 4, 2, 0, &cup, true);
    EXPECT_EQ(std::memcmp(&cup, &before, sizeof cup), 0) << "no such stage, group or slot";
}

TEST_F(CompetitionRules, EachKnockOutRoundCountsItsOwnWinners) {
    setMode(MODE_MY_LEAGUE);
    WorldCup cup;
    for (int slot = 0; slot < 16; ++slot) {
        cup.last16.slots[slot] = row(30 + slot);
    }
    CScCommonUI::ChkWorldCupWinner(CUP_STAGE_LAST_16, 35, 34, 2, 2, &cup, 35);
    // Teams 34 and 35 stand in slots 4 and 5, and the winner goes to half the slot number: 5 / 2 =
    // 2.
    EXPECT_EQ(cup.quarterFinals.slots[2].team, 35) << "a drawn tie goes to the first team";
    EXPECT_EQ(cup.last16.decided, 1);
    EXPECT_EQ(cup.quarterFinals.decided, 0);
    EXPECT_EQ(saves().m_myLeague.player.yearRank, RANK_QUARTER_FINALIST);

    // Neither 99 nor 98 is among the teams 30 to 45, so the count of decided ties must not move.
    CScCommonUI::ChkWorldCupWinner(CUP_STAGE_LAST_16, 99, 98, 1, 0, &cup, 35);
    EXPECT_EQ(cup.last16.decided, 1) << "a team that is not in the round";

    cup.semiFinals.slots[3] = row(35);
    cup.semiFinals.slots[2] = row(36);
    CScCommonUI::ChkWorldCupWinner(CUP_STAGE_SEMI_FINALS, 35, 36, 0, 1, &cup, 35);
    // Slots 2 and 3 lead to slot 1 of the next round. A semi-final fills two places, the winner's
    // in the final and the loser's in the match for third.
    EXPECT_EQ(cup.finalSlots[1].team, 36);
    EXPECT_EQ(cup.thirdPlaceSlots[1].team, 35);
    EXPECT_EQ(cup.semiFinals.decided, 1);

    CScCommonUI::ChkWorldCupWinner(CUP_STAGE_THIRD_PLACE, 35, 37, 1, 0, &cup, 35);
    EXPECT_EQ(cup.userTookThird, 1);
    EXPECT_EQ(cup.thirdPlaceDecided, 1);
    EXPECT_EQ(saves().m_myLeague.player.yearRank, RANK_THIRD);

    cup.finalSlots[0] = row(38);
    CScCommonUI::ChkWorldCupWinner(CUP_STAGE_FINAL, 38, 36, 3, 0, &cup, 35);
    EXPECT_EQ(cup.champion, 38);
    EXPECT_EQ(saves().m_myLeague.player.yearRank, RANK_RUNNER_UP) << "the user was not the winner";
}

TEST_F(CompetitionRules, ACupPlacingIsCountedForItsKindAndSavedWhateverItIs) {
    setMode(MODE_CUP);
    saves().m_cup.kind = CUP_ASIAN;
    CScCommonUI::SetRank(RANK_CHAMPION);
    CScCommonUI::SetRank(RANK_THIRD);
    // Set after the third place has been entered, so only the call for the fourth can have written
    // this 7 to the save. The block is then cleared and loaded again to read what was stored.
    saves().m_network.aceUses[0].count = 7;
    CScCommonUI::SetRank(RANK_FOURTH);
    saves().InitNetWork();
    saves().LoadNetWork();
    const CupTotals& totals = saves().m_network.cupTotals[CUP_ASIAN];
    EXPECT_EQ(totals.won, 1);
    EXPECT_EQ(totals.runnerUp, 0);
    EXPECT_EQ(totals.third, 1);
    EXPECT_EQ(saves().m_network.aceUses[0].count, 7) << "the fourth place writes the block too";
    EXPECT_EQ(saves().m_network.cupTotals[0].won, 0);
}

TEST_F(CompetitionRules, OnlyTheCupModeNamesItsOwnCup) {
    // The kind stays the same for both checks, so it is the mode alone that decides whether it is
    // used.
    saves().m_cup.kind = CUP_ASIAN;
    setMode(MODE_SEASON);
    EXPECT_EQ(CScCommonUI::MakeCupModeWord(" final"), "!CInternational Cup final");
    setMode(MODE_CUP);
    EXPECT_EQ(CScCommonUI::MakeCupModeWord(" final"), "!CAsian Cup final");
}

TEST_F(CompetitionRules, TheUserIsOutOnceHisTeamMissesTheNextRound) {
    setMode(MODE_SEASON);
    SeasonBlock& season = saves().m_season;
    season.team = 20;
    season.director.year = 2;
    season.worldCup.stage = CUP_STAGE_LAST_16;
    // True means that the user's team is out. In year 2 the world cup decides, and team 20 is not
    // yet in any slot of the round after the last 16.
    EXPECT_TRUE(CScCommonUI::MyRaceIsForceContinue());
    season.worldCup.quarterFinals.slots[5] = row(20);
    EXPECT_FALSE(CScCommonUI::MyRaceIsForceContinue());
    season.worldCup.stage = CUP_STAGE_FINAL;
    // The stage picks the round that is searched, so a place in the quarter-finals no longer helps
    // at the final.
    EXPECT_TRUE(CScCommonUI::MyRaceIsForceContinue());

    season.director.year = 3;
    League& league = season.league;
    // In year 3 the league decides instead. While the table is still being played nobody is out.
    league.phase = LEAGUE_PHASE_TABLE;
    EXPECT_FALSE(CScCommonUI::MyRaceIsForceContinue());
    league.phase = LEAGUE_PHASE_CHAMPIONSHIP;
    // Team 20 holds the fourth place and has to win three ties in turn. An undecided tie keeps him
    // in, and he is out as soon as one names another winner: 9 in the first, or 7 as champion.
    league.playOffPlaces = {7, 8, 9, 20};
    league.firstPlayOffWinner = league.secondPlayOffWinner = league.champion = kUndecidedTeam;
    EXPECT_FALSE(CScCommonUI::MyRaceIsForceContinue());
    league.firstPlayOffWinner = 9;
    EXPECT_TRUE(CScCommonUI::MyRaceIsForceContinue()) << "the fourth lost the first play-off";
    league.firstPlayOffWinner = 20;
    league.secondPlayOffWinner = 20;
    EXPECT_FALSE(CScCommonUI::MyRaceIsForceContinue());
    league.champion = 7;
    EXPECT_TRUE(CScCommonUI::MyRaceIsForceContinue());
}

}  // namespace
