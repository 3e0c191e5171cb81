/*
 * Checks the rules that the career, season, squad and network records apply to their own fields:
 * penalties, skills, training, goals and scores. The tests set fields directly in the blocks that
 * the SavesTest fixture exposes, call one method and compare the result, mostly on both sides of a
 * limit. Some methods also read state outside their own record, such as the last match's result or
 * the director's morale, so that has to be set before the call.
 */
#include <set>

#include "hollin/gamesys/shared/static_data.h"
#include "tests/hollin/career/saves/saves_fixture.h"

namespace {

using testing::ElementsAre;
using Records = SavesTest;

TEST_F(Records, MoraleBandsDifferBetweenTheModes) {
    // The pairs straddle the band edges. The bands agree up to 60, but from 61 to 70 the team
    // still loses 10 where the player loses nothing.
    const int moralePlayerTeam[][3] = {{-1, 0, 0},   {0, 50, 50},  {20, 50, 50}, {21, 30, 30},
                                       {40, 30, 30}, {41, 10, 10}, {60, 10, 10}, {61, 0, 10},
                                       {70, 0, 10},  {71, 0, 0}};
    for (const auto& [morale, ofPlayer, ofTeam] : moralePlayerTeam) {
        player.morale = director.morale = morale;
        EXPECT_EQ(player.LowerFighting(), ofPlayer) << morale;
        EXPECT_EQ(director.LowerFighting(), ofTeam) << morale;
    }
}

TEST_F(Records, ThePlayersAbilityTakesSkillsThenPenaltiesThenWear) {
    const auto abilities = [&] {
        std::vector<int> values;
        for (const eAbilityType type : kAbilitiesInTableOrder) {
            values.push_back(player.GetAbility(type, false, true));
        }
        return values;
    };
    player.abilities = {500, 500, 500, 500};
    player.plusSkills.add(5);
    player.minusSkills.add(5);
    EXPECT_THAT(abilities(), ElementsAre(480, 480, 480, 480));
    player.plusSkills.add(1);
    player.plusSkills.add(1);
    player.plusSkills.add(2);
    player.minusSkills.add(2);
    EXPECT_THAT(abilities(), ElementsAre(530, 480, 530, 430));
    // In these tables item n adds 300 + n: item 36 lifts the first ability from 530 to 866, and
    // item 24 the second from 480 to 804.
    player.wornItems = {{1, 12, 24, 36}};
    EXPECT_THAT(abilities(), ElementsAre(866, 804, 831, 742));

    // 530 less 10 % is 477, less a fifth 382, less 30 % 268.
    player.morale = 50;
    player.ailments = {3, 3, 2};
    // The penalties apply to the 530 alone, and the 336 from wear is added whole afterwards.
    EXPECT_EQ(player.GetAbility(ABILITY_KICKING, true, false), 268 + 336);
    player.abilities[ABILITY_KICKING] = 999;
    EXPECT_EQ(player.GetAbility(ABILITY_KICKING, true, true), 999);
}

TEST_F(Records, AMatchCountsTowardsTheSeasonAndTheFirstMatchdayStartsItAfresh) {
    SquadConditions& conditions = saves.m_myLeague.conditions;
    conditions[0] = 4999;
    conditions[1] = 5000;
    // SetNextRace takes the goals and assists from this shared result, so they are set before it
    // runs.
    CSStatic::SGameReturnMy.goals = 2;
    CSStatic::SGameReturnMy.assists = 1;
    player.matchday = 33;
    player.ailments.foodPoisoning = 1;
    player.actionAvailable = 0;
    // Run twice to show that totals add up: two goals a match make 4, and the run of illness
    // reaches 2.
    player.SetNextRace();
    player.SetNextRace();
    EXPECT_EQ(player.GetValue(23), 4);
    EXPECT_EQ(player.ailmentRuns.ill, 2);
    EXPECT_EQ(player.actionAvailable, 1);
    EXPECT_EQ(conditions[0], 4999);

    player.matchday = 1;
    player.ailments = {0, 0, 1};
    CSStatic::SGameReturnMy.goals = 0;
    // On matchday 1 the old totals are cleared before the match is counted, so the 4 goals become
    // 0 and the illness run ends while the injury run starts at 1.
    player.SetNextRace();
    EXPECT_THAT((std::array{player.GetValue(23), player.GetValue(26), player.GetValue(27),
                            player.GetValue(28), player.ailmentRuns.ill, player.ailmentRuns.injured,
                            int{player.matchesWithoutGoal}}),
                ElementsAre(0, 1, 7, -1, 0, 1, 1));
    // Only a condition below 5000 is lifted to 7500 for the new season; exactly 5000 stays.
    EXPECT_EQ(conditions[0], 7500);
    EXPECT_EQ(conditions[1], 5000);
}

TEST_F(Records, SkillsComeOneAtATimeFromTheirYearOn) {
    player.matchday = 4;
    player.winsInARow = 10;
    player.lastMatchAssists = 3;
    player.seasonGoals = 30;
    player.trainingsThisYear = player.activitiesThisYear = 25;
    player.trainingsLastYear = player.activitiesLastYear = 10;
    player.matchesWithoutGoal = 3;
    player.skillLossesInARow = 5;
    std::array<int, 6> plusYears{};
    std::array<int, 6> minusYears{};
    for (player.year = 1; player.year <= 13; ++player.year) {
        player.lastMatchGoals = 3;
        // Each skill is added before the next call so that it isn't offered again; the loop ends
        // once nothing more is due in that year.
        for (int skill; (skill = player.GetPlusSkill()) != -1; player.plusSkills.add(skill)) {
            plusYears[skill] = player.year;
        }
        player.lastMatchGoals = 0;
        for (int skill; (skill = player.GetMinusSkill()) != -1; player.minusSkills.add(skill)) {
            minusYears[skill] = player.year;
        }
    }
    EXPECT_THAT(plusYears, ElementsAre(3, 5, 5, 8, 10, 10));
    EXPECT_THAT(minusYears, ElementsAre(3, 1, 2, 2, 5, 5));

    // With the list emptied, the -1 must come from the block and not from all six skills being
    // held.
    player.minusSkills.clear();
    player.minusSkillsBlocked = 1;
    EXPECT_EQ(player.GetMinusSkill(), -1);
}

TEST_F(Records, SuperShotsAreLearnedInTurn) {
    // By the table, skill 2 asks for 202 popularity, 402 trainings and 502 G points.
    const auto refusal = [&] {
        EXPECT_FALSE(player.AceSkillCanLearn(2));
        return player.superShotRefusal;
    };
    EXPECT_EQ(refusal(), SUPER_SHOT_NEEDS_PREVIOUS);
    player.superShotsLearned[1] = 1;
    EXPECT_EQ(refusal(), SUPER_SHOT_NEEDS_POPULARITY);
    player.popularity = 1000;
    option.gPoints = 501;
    EXPECT_EQ(refusal(), SUPER_SHOT_NEEDS_G_POINTS);
    option.gPoints = 502;
    EXPECT_TRUE(player.AceSkillCanLearn(2));
    // A false result need not carry a refusal: popularity 1000 learned the shot, while 999 fails
    // without a reason.
    player.popularity = 999;
    EXPECT_EQ(refusal(), SUPER_SHOT_NOT_REFUSED);

    player.superShotTrainings[2] = 400;
    EXPECT_EQ(player.AceSkillTrainning(2), 402);
    EXPECT_EQ(player.currentSuperShot, -1);
    // The first training from 400 left no shot current; this second one completes the shot and
    // selects it.
    player.AceSkillTrainning(2);
    EXPECT_EQ(player.currentSuperShot, 2);
    EXPECT_EQ(refusal(), SUPER_SHOT_ALREADY_LEARNED);
}

TEST_F(Records, TheNicknameOfEveryYearStaysInItsOwnField) {
    // A name written for year 0 or 15 must not spill into neighbouring fields, which the two zero
    // checks below watch. The 40 letters are cut to 30.
    for (const uint16_t year : {0, 14, 15}) {
        player.year = year;
        player.SetNickName(std::string(40, 'x'));
    }
    EXPECT_EQ(saves.m_myLeague.nicknames.of(14).str(), std::string(30, 'x'));
    EXPECT_EQ(saves.m_myLeague.playerRecords.goals.of(1), 0);
    EXPECT_THAT(saves.m_myLeague.worldCup.unused1975, testing::Each(0));
}

TEST_F(Records, TheHospitalTreatsWhatIsNearestToItsCure) {
    player.ailments = {3, 0, 2};
    // The result is a bit per treated ailment: 1 for the first field, 2 for the second and 4 for
    // the third. The count of 2 goes before the 3, and item 64 lets the cold be treated in the
    // same visit.
    EXPECT_EQ(player.GoHosipital(), 4);
    player.permanentItems.add(64);
    EXPECT_EQ(player.GoHosipital(), 4 | 1);
    EXPECT_EQ(player.ailments.cold, 2);

    season.ailments = {10, 1, 1};
    // Of two equal counts the earlier field goes first, and the count of 10 is not treated at all.
    EXPECT_EQ(director.GoHosipital(), 2);
    EXPECT_EQ(director.GoHosipital(), 4);
    EXPECT_EQ(director.GoHosipital(), 0);
}

TEST_F(Records, TeamworkAndEachAilmentScaleTheSquad) {
    const int teamworkAndFactor[][2] = {{0, 60},    {50, 60},   {51, 70},   {250, 100},
                                        {251, 102}, {950, 135}, {999, 137}, {1000, 140}};
    for (const auto& [teamwork, factor] : teamworkAndFactor) {
        EXPECT_EQ(director.LowUpTeamWork(teamwork), factor) << teamwork;
    }
    director.goldenTrophyMatches = 1;
    Player_Info entry;
    entry.stamina = director.teamValues[3] = 999;
    // The trophy adds a truncated tenth, 99, and the last argument decides whether the sum is
    // capped at 999.
    EXPECT_EQ(entry.GetAbility(ABILITY_STAMINA, false, false), 1098);
    EXPECT_EQ(director.GetTeamAbility(3), 999);
    // The team has four values, so index 4 is out of range and gives -1.
    EXPECT_EQ(director.GetTeamAbility(4), -1);

    // 1098 becomes 989, 792, 634 and 444.
    director.morale = 70;
    // Each share is truncated before it is taken off: a tenth of 1098 counts as 109 and leaves
    // 989.
    season.ailments = {1, 1, 1};
    EXPECT_EQ(entry.GetAbility(ABILITY_STAMINA, true, false), 444);
    EXPECT_EQ(entry.GetAbility(ABILITY_STAMINA, false, true), 999);
}

TEST_F(Records, TrainingCoversItsRangeAndEachAidHelpsItsOwnValue) {
    director.items.add(80);
    std::set<int> morale;
    std::set<int> teamwork;
    // If the six morale values are equally likely, 200 draws miss one of them less than once in
    // 10^15 runs.
    for (int i = 0; i < 200; ++i) {
        morale.insert(director.GetTranningFighting(3));
        teamwork.insert(director.GetTranningTeamWork(1));
    }
    EXPECT_THAT(morale, ElementsAre(-25, -24, -23, -22, -21, -20));
    EXPECT_THAT(teamwork, ElementsAre(6, 7, 8, 9));
}

TEST_F(Records, EachSeasonIsJudgedByItsOwnGoal) {
    const auto met = [&](int judgedYear, int rank, uint16_t wins, uint16_t run) {
        // The season judged is the one before the current year, so the year is set one ahead of
        // the record that gets the wins.
        director.year = judgedYear + 1;
        director.yearRank = rank;
        director.bestWinRun = run;
        season.teamRecords.find(judgedYear)->wins = wins;
        return director.bSubJectSuccess();
    };
    EXPECT_TRUE(met(1, 10, 0, 0));
    // The failing cases give the values that don't count their best, so only the season's own goal
    // can decide.
    EXPECT_FALSE(met(1, 11, 33, 33));
    EXPECT_TRUE(met(3, 14, 15, 0));
    EXPECT_FALSE(met(3, 1, 14, 14));
    EXPECT_TRUE(met(9, 14, 0, 10));
    EXPECT_FALSE(met(9, 1, 33, 9));
    EXPECT_TRUE(met(13, -1, 0, 0));
    EXPECT_FALSE(met(13, 2, 33, 33));
}

TEST_F(Records, CupScoreWeighsPlacingsByCup) {
    NetworkBlock& network = saves.m_network;
    network.cupPoints = {2, 1, 3, 5};
    EXPECT_EQ(network.cupPoints.GetCupPoint(), 35);
    // Goals count one point each, so going from 5 to 9 lifts 35 to 39.
    network.cupPoints.goalsFor = 9;
    // The score also draws on the totals next to it in the block. Two firsts in the fourth row
    // give 200, two entries in the last column of the fifth give 180, and the leading 9 gives
    // nothing.
    network.cupTotals = {{{9, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 2, 0, 0}, {0, 0, 0, 2}}};
    EXPECT_EQ(network.cupPoints.GetCupPoint(), 39 + 250 + 100 + 45 + 200 + 180);
}

TEST_F(Records, OnlyTheFirstSeventyTeamsHaveTheirExhibitionsCounted) {
    NetworkBlock& network = saves.m_network;
    network.countExhibition(69, 1, 1);
    // Teams from 70 on have no counter of their own, but their results still enter the overall
    // wins and losses.
    network.countExhibition(70, 2, 1);
    network.countExhibition(77, 0, 1);
    EXPECT_EQ(network.teamMatches[69].count, 1);
    EXPECT_EQ(network.aceUsesSize, 4);
    EXPECT_EQ(network.exhibitionWins, 1);
    EXPECT_EQ(network.exhibitionLosses, 1);
}

}  // namespace
