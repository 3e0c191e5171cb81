/*
 * Checks the rules that run between season matches: the judgement of a match, the endings, the
 * turn of the year, the bookkeeping of results, upgrade prices and hospital reports. Each test
 * writes its situation straight into the shared save data, protocol and CSStatic match records,
 * calls the rule, and reads the outcome back from the same places. Because that state is shared,
 * the fixture sets a known season before every test, and lineUpTheSquad() comes before the rules
 * that read a match.
 */
#include "hollin/career/saves/required_table.h"
#include "hollin/career/season/season_menu.h"
#include "tests/support/hollin/game_test.h"

namespace {

using namespace MenuState;

class SeasonRules : public support::MainMenuTest {
protected:
    // The season's fields are written after InitSeason, so the tests start from these values on
    // top of whatever it leaves.
    void SetUp() override {
        MainMenuTest::SetUp();
        protocol().m_nMenuMode = MODE_SEASON;
        saves().InitSeason();
        saves().SetSeasonCountry(kTeam);
        season().team = kTeam;
        season().active = 1;
        club().year = 1;
        club().matchday = 1;
    }

    static SeasonBlock& season() { return saves().m_season; }
    static SeasonDirector& club() { return saves().m_season.director; }

    static constexpr int kTeam = 3;

    /// As the match leaves its records: the user's squad in its first eighteen places.
    static void lineUpTheSquad() {
        LineUp& lineUp = protocol().m_preMatch.lineUp.user;
        // Emptying the line-up first leaves no earlier player in the places that the loop does not
        // reach.
        lineUp.fill(kNoPlayerId);
        for (int slot = 0; slot < kTeamSquadEntries; ++slot) {
            lineUp[slot] = season().squad[slot].id;
        }
        lineUp[kAceSlot] = kFirstAceId;
        CSStatic::SGameReturnSet = {};
        // Everyone gets the same condition, so a test need only change the places it looks at.
        CSStatic::SGameReturnSet.condition.fill(6000);
        CSStatic::SGameReturnMy = {};
    }
};

// A match as played, then the verdict expected of it; fame and teamwork are changes, not totals.
struct JudgedMatch {
    int scored;
    int conceded;
    int shots;
    int possession;
    bool yellow;
    bool red;
    int fame;
    int teamwork;
    const char* comment;
};

TEST_F(SeasonRules, TheJudgementScoresTheMatchAndAppliesItsVerdict) {
    constexpr JudgedMatch kMatches[] = {
        {5, 0, 8, 60, false, false, 5, 2, "That was fantastic. Keep up the good work."},
        {0, 3, 2, 40, false, true, -4, -5, "I don't think there's any answers to your problems."},
        {1, 1, 5, 50, true, false, -2, -2, "What are you spinning around for?"},
        {2, 1, 7, 50, true, false, 1, 0,
         "That was a disappointing effort, you'll need to do better than that!"},
        {3, 1, 4, 60, false, false, 3, 1, "That was a great effort. Let's keep it going!"},
        {2, 0, 10, 90, false, false, 5, 2, "That was fantastic. Keep up the good work."},
    };
    // The judgement adds its verdict to the club's running totals, so each round puts them back
    // first. The 5-0 match then ends at fame 505 and teamwork 302, whatever was judged before it.
    for (const JudgedMatch& match : kMatches) {
        SCOPED_TRACE(testing::Message() << match.scored << "-" << match.conceded);
        club().winsInARow = 0;
        club().lossesInARow = 0;
        club().fame = 500;
        club().teamwork = 300;
        club().morale = 50;
        lineUpTheSquad();
        CSStatic::SGameReturnMy.score = {match.scored, match.conceded};
        CSStatic::SGameReturnMy.shots = match.shots;
        CSStatic::SGameReturnMy.possessionPercent = match.possession;
        CSStatic::SGameReturnSet.yellowCards[4] = match.yellow;
        CSStatic::SGameReturnSet.sentOff[7] = match.red;
        // The old text shows that the judgement clears the first string itself.
        std::string first = "left over";
        std::string second;
        CScMenuSeason::MakeJudgeChar(first, second);
        const TeamResult& shown = protocol().m_results.team;
        EXPECT_EQ(first, "");
        EXPECT_EQ(second, match.comment);
        EXPECT_EQ(shown.fame, match.fame);
        EXPECT_EQ(shown.teamwork, match.teamwork);
        EXPECT_EQ(club().fame, 500 + match.fame);
        EXPECT_EQ(club().teamwork, 300 + match.teamwork);
        // Morale is held to a range that depends on the result alone, while fame and teamwork must
        // be exact: 2-1 allows 3 to 5, 1-1 allows -3 to 1 and 0-3 allows -8 to -6. The club must
        // still receive the very figure that is shown.
        const auto [least, most] = match.scored > match.conceded    ? std::pair(3, 5)
                                   : match.scored == match.conceded ? std::pair(-3, 1)
                                                                    : std::pair(-8, -6);
        EXPECT_THAT(shown.morale, testing::AllOf(testing::Ge(least), testing::Le(most)));
        EXPECT_EQ(club().morale, 50 + shown.morale);
        EXPECT_EQ(shown.captions.rows, (std::array<int, 2>{ResultCaptions::kStreakLine, -1}));
    }
}

TEST_F(SeasonRules, SupportersPayForTheirMatchesAndThenLeave) {
    club().supporterMatches = 2;
    club().goldenTrophyMatches = 1;
    // The golden trophy's single match is used up in the first round, yet the second still pays 2,
    // so the money follows the supporters. The third round finds both counters at 0 and must not
    // take them below it.
    for (const int expectedMoney : {2, 2, 0}) {
        lineUpTheSquad();
        const int money = club().money;
        std::string first;
        std::string second;
        CScMenuSeason::MakeJudgeChar(first, second);
        const TeamResult& shown = protocol().m_results.team;
        EXPECT_EQ(shown.money, expectedMoney);
        EXPECT_EQ(club().money, money + expectedMoney);
        EXPECT_EQ(shown.captions.rows[0],
                  expectedMoney != 0 ? int{ITEM_SUPPORTERS} : ResultCaptions::kStreakLine);
    }
    EXPECT_EQ(club().supporterMatches, 0);
    EXPECT_EQ(club().goldenTrophyMatches, 0);
}

struct EndingCase {
    int matchday;
    uint8_t due;
    int missed;
    int year;
    int fame;
    int ending;
};

// An ending needs both matchday 1 and a check that is due. Three missed goals bring dismissal in
// year 5 as in year 14, even with fame 2500, while two do not. Failing that, year 14 is decided by
// fame: 1999 is respected, 2000 to 2499 renowned and 2500 immortal, whereas year 13 goes on even
// at 3000.
TEST_F(SeasonRules, TheYearsEndBringsAnEndingByMissedGoalsOrTheLastYearsFame) {
    constexpr EndingCase kCases[] = {
        {1, 1, 3, 5, 5000, ENDING_DISMISSED}, {1, 1, 0, 14, 1999, ENDING_RESPECTED},
        {1, 1, 0, 14, 2000, ENDING_RENOWNED}, {1, 1, 2, 14, 2499, ENDING_RENOWNED},
        {1, 1, 0, 14, 2500, ENDING_IMMORTAL}, {1, 1, 3, 14, 2500, ENDING_DISMISSED},
        {1, 1, 2, 13, 3000, kNoEnding},       {2, 1, 3, 5, 0, kNoEnding},
        {1, 0, 3, 5, 0, kNoEnding},
    };
    for (const EndingCase& test : kCases) {
        SCOPED_TRACE(testing::Message() << "year " << test.year << " fame " << test.fame);
        club().matchday = test.matchday;
        club().endingCheckDue = test.due;
        club().missedGoals = test.missed;
        club().year = test.year;
        club().fame = test.fame;
        EXPECT_EQ(CScMenuSeason::ENDING_CHECKER(), test.ending);
        // Asking on matchday 1 uses the check up, whatever ending comes of it; on matchday 2 it
        // stays due.
        EXPECT_EQ(club().endingCheckDue, test.matchday == 1 ? 0 : test.due);
    }
}

TEST_F(SeasonRules, TenAilingMatchesInARowEndTheCareer) {
    struct Runs {
        int injured;
        int ill;
        int ending;
    };
    // Nine matches are not enough, and when both runs stand at ten the injuries decide the ending.
    for (const Runs runs :
         {Runs{10, 10, ENDING_TEAM_INJURED}, Runs{9, 10, ENDING_TEAM_ILL}, Runs{9, 9, kNoEnding}}) {
        club().ailmentRuns = {runs.injured, runs.ill};
        EXPECT_EQ(CScMenuSeason::BadEndingChecker(), runs.ending);
    }
}

TEST_F(SeasonRules, TheLastMatchdayRollsTheYear) {
    CScRaceMgr race;
    club().matchday = kMatchdaysPerYear;
    club().year = 5;
    season().eventCounters.fill(7);
    season().league.champion = 4;
    lineUpTheSquad();
    CSStatic::SGameReturnSet.condition.fill(4000);
    CSStatic::SGameReturnSet.condition[2] = 8000;
    // One call both records the match and, because it was the last matchday, opens the next year.
    CScMenuSeason::GetReturnData(race);

    EXPECT_EQ(club().year, 6);
    EXPECT_EQ(club().matchday, 1);
    EXPECT_EQ(season().goalNoticeDue, 1);
    EXPECT_EQ(season().league.champion, 0);
    EXPECT_EQ(season().worldCup.stage, CUP_STAGE_FRIENDLIES) << "year 6 is a cup year";
    EXPECT_EQ(season().worldCup.champion, kUndecidedTeam);
    // The new year turns a condition of 4000 into the rested one but leaves 8000 as it was.
    EXPECT_EQ(season().conditions[0], kRestedCondition);
    EXPECT_EQ(season().conditions[2], 8000);
    const TZXLLoader& conditions = requiredTable(RES_XLS_SEASON_EVENT_CONDITION);
    // Column 15 of the event table decides row by row: a 0 there clears the counter, and another
    // value carries the 7 over into the new year.
    for (int row = 0; row < conditions.GetY(); ++row) {
        EXPECT_EQ(season().eventCounters[row], conditions.GetVal(15, row) == 0 ? 0 : 7) << row;
    }
    EXPECT_EQ(season().teamRecords.of(5).games, 1);
}

TEST_F(SeasonRules, WhatThePlayersDidIsKeptByTheirSquadEntries) {
    CScRaceMgr race;
    lineUpTheSquad();
    LineUp& lineUp = protocol().m_preMatch.lineUp.user;
    // The match records go by place in the line-up, not by squad entry. After this swap the player
    // of squad entry 5 stands in place 0, so the two goals recorded there must reach squad[5].
    std::swap(lineUp[0], lineUp[5]);
    lineUp[9] = 9876;  // Nobody of the squad: his figures go nowhere.
    CSStatic::SGameReturnSet.goals[0] = 2;
    CSStatic::SGameReturnSet.assists[0] = 1;
    CSStatic::SGameReturnSet.goals[9] = 5;
    CSStatic::SGameReturnSet.condition[0] = 1234;
    CSStatic::SGameReturnSet.yellowCards[0] = 1;
    CSStatic::SGameReturnMy.score = {2, 0};
    CScMenuSeason::GetReturnData(race);

    EXPECT_EQ(season().squad[5].goals, 2);
    EXPECT_EQ(season().squad[5].assists, 1);
    EXPECT_EQ(season().squad[5].yellowCards, 1);
    EXPECT_EQ(season().conditions[5], 1234);
    EXPECT_EQ(season().squad[9].goals, 0);
    EXPECT_EQ(CScMenuSeason::GetPlayerInfo(5, 1), 2);
    // A field number without a figure answers -999, for a player's field 4 as for a team's field 6
    // below.
    EXPECT_EQ(CScMenuSeason::GetPlayerInfo(5, 4), -999);
    EXPECT_EQ(club().winsInARow, 1);
    EXPECT_EQ(club().bestWinRun, 1);
    EXPECT_EQ(club().matchday, 2);
    EXPECT_EQ(club().actionAvailable, 1);
    EXPECT_EQ(CScMenuSeason::GetTeamInfo(1, 3), 2);
    EXPECT_EQ(CScMenuSeason::GetTeamInfo(1, 5), 100);
    EXPECT_EQ(CScMenuSeason::GetTeamInfo(1, 6), -999);
}

TEST_F(SeasonRules, AnUpgradeIsPricedByStartedStepsOfFivePoints) {
    Tag_Sea_PlayerUp upgrade;
    // Each increment is rounded up to steps of five: 5, 6, 0 and 11 make 1 + 2 + 0 + 3 = 6 steps,
    // at 100 each.
    upgrade.increments = {5, 6, 0, 11};
    EXPECT_EQ(upgrade.GetPrice(), 600);
}

TEST_F(SeasonRules, TheHospitalsReportNamesWhatWasTreated) {
    // Only the injury is treated and named, although the first entry is ailing too.
    season().ailments = {3, 0, 2};
    const int treated = club().GoHosipital();
    EXPECT_EQ(CScMenuSeason::MAKE_HOSPITAL_WORD(treated),
              "!CInjury has been cured. 1/2!N!CMoney : -4K");
    club().items[0] = ITEM_TEAM_INSURANCE;
    // The ailments are passed in directly, without GoHosipital, so the report works from the
    // counts set here: 2 left of 3 reads as 1/3. The insurance adds its own entry after the cost.
    season().ailments = {2, 2, 0};
    EXPECT_EQ(CScMenuSeason::MAKE_HOSPITAL_WORD(AILMENT_COLD | AILMENT_FOOD_POISONING),
              "!CCold has been cured. 1/3!N!CFood poisoning has been cured. 1/3!N!CMoney : "
              "-2K!C!N!N<Insurance> Money : +2");
}

}  // namespace
