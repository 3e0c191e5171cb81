// The competition manager by itself, through the years of a season career.

#include <set>

#include "hollin/career/competition/race_manager.h"
#include "hollin/gfx/random.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/handed_back_match.h"

namespace {

constexpr int kUser = 20;

/// Stands in for the season's screen before a match.
class Competition : public support::MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        beginSeasonAs(kUser);
    }

    static SeasonBlock& season() { return saves().m_season; }

    // Puts the manager at the start of a matchday, as if its screen had just been opened. The
    // reserved state is cleared because reachMatch stops as soon as one is set; a leftover from
    // the day before would end it at once.
    void enter(int year, int matchday) {
        season().director.year = year;
        season().director.matchday = matchday;
        CSStatic::RESERVED_STATE_ = MenuState::NONE;
        race.bindCurrentMode();
        race.SettingStage();
        race.Init();
    }

    void step(int key) {
        race.Draw();
        firstBox().MessageBoxDraw();
        secondBox().MessageBoxDraw();
        race.Event(key);
        protocol().advanceAnimations();
    }

    // The animation is set to a fixed value so that the picture does not depend on how many steps
    // came before.
    void shoot(const std::string& name) {
        firstBox().GetResult();
        secondBox().GetResult();
        protocol().m_screenAnimation = 10;
        race.Draw();
        screenshot(name);
    }

    /// Presses select until the user's match is due, or the screen has been left.
    bool reachMatch() {
        // The bound keeps a screen that never moves on from hanging the test.
        for (int tick = 0; tick < kPatience && !CSStatic::EXIST_RESERVE_STATE_(); ++tick) {
            step(MC_KEY_SELECT);
        }
        return support::isMatchDue();
    }

    // Plays the days from first to last, both included, with the same score each time. The result
    // has to be handed back before recordUserMatch can enter it. A failed assertion leaves only
    // this helper, and the test goes on after it.
    void play(int year, int firstDay, int lastDay, int scored, int conceded) {
        for (int day = firstDay; day <= lastDay; ++day) {
            enter(year, day);
            ASSERT_TRUE(reachMatch()) << "matchday " << day;
            opponents.push_back(protocol().m_preMatch.team.opponent);
            support::handBackMatch(scored, conceded, MenuState::NONE);
            race.recordUserMatch();
        }
    }

    // Holds for a table whose teams have met only each other: one team's goal is another's goal
    // against and each win is another's loss, so both sums come to zero. Draws cancel out by
    // themselves.
    template <class Rows>
    static void expectAddsUp(const Rows& rows, int games) {
        int goals = 0;
        int results = 0;
        for (const TeamRaceBase& row : rows) {
            EXPECT_EQ(row.wins + row.draws + row.losses, games) << row.team;
            goals += row.goalsFor - row.goalsAgainst;
            results += row.wins - row.losses;
        }
        EXPECT_EQ(goals, 0);
        EXPECT_EQ(results, 0);
    }

    CScRaceMgr race;
    // Grows over all the calls of play in a test, so the last entry is the latest opponent.
    std::vector<int> opponents;
};

TEST(Fixtures, EverySlotMeetsEveryOtherOnceAtHome) {
    std::set<std::pair<int, int>> met;
    for (const LeagueDay& day : LeagueTable) {
        std::set<int> playing;
        for (const Fixture fixture : day) {
            met.emplace(fixture.home, fixture.away);
            playing.insert({fixture.home, fixture.away});
        }
        // As many different slots as the league has means that no slot sits out a day.
        EXPECT_EQ(playing.size(), size_t{kLeagueSize});
    }
    // Home and away count as separate pairs: four slots would give 4 x 3 = 12, with (1, 2) and (2,
    // 1) both among them.
    EXPECT_EQ(met.size(), size_t{kLeagueSize * (kLeagueSize - 1)});
}

TEST(TableOrder, GoesByPointsDifferenceGoalsWinsAndThenTheCode) {
    // Each row below loses at a later step than the one before: 9 points against 10, a difference
    // of -3 against +3, 7 goals against 8 with the difference equal, and 1 win against 2 with all
    // of that equal. The first three have more wins, and the first two more goals, so a wrong
    // order of the steps shows.
    const TeamRaceBase row = {0, 10, 0, 2, 4, 0, 8, 5};
    const TeamRaceBase worse[] = {{0, 9, 0, 3, 0, 0, 20, 0},
                                  {0, 10, 0, 3, 1, 0, 9, 12},
                                  {0, 10, 0, 3, 1, 0, 7, 4},
                                  {0, 10, 0, 1, 7, 0, 8, 5}};
    for (const TeamRaceBase& other : worse) {
        // True means that the first row belongs below the second. The worse row has the code that
        // sorts first, so a code compared too early would turn the answer round.
        EXPECT_TRUE(CScRaceMgr::cmp("AAA", "ZZZ", &other, &row));
        EXPECT_FALSE(CScRaceMgr::cmp("ZZZ", "AAA", &row, &other));
    }
    // With equal rows the code decides, and its bytes count as unsigned: 0xC0 comes after 'C',
    // though as a signed char it would be negative.
    EXPECT_TRUE(CScRaceMgr::cmp("AB\xC0", "ABC", &row, &row));
    EXPECT_FALSE(CScRaceMgr::cmp("ABC", "ABC", &row, &row));
}

TEST_F(Competition, EqualTeamsWinSimulatedMatchesEquallyOften) {
    std::array<int, 2> wins{};
    for (int match = 0; match < 4000; ++match) {
        int first = 0;
        int second = 0;
        CScCommonUI::GetComputerPoint(5, 5, first, second);
        wins[0] += first > second;
        wins[1] += second > first;
    }
    // Rules out a pass by draws alone, which count for neither side. The spread of the difference
    // is at most the square root of 4000, about 63, so 180 leaves nearly three times that.
    EXPECT_GT(wins[0], 1000);
    EXPECT_NEAR(wins[0], wins[1], 180);
}

TEST_F(Competition, TheLeaguesWinnerPlaysOnlyTheFinalAndIsPaid) {
    enter(1, 1);
    const auto drawn = season().league.slotTeams;
    // Entering the same day again must keep the teams as drawn.
    enter(1, 1);
    EXPECT_EQ(season().league.slotTeams, drawn);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), size_t{kLeagueSize});

    play(1, 1, 10, 3, 1);
    enter(1, 11);
    shoot("league_table");
    step(MC_KEY_HASH);
    shoot("league_fixtures");
    play(1, 11, kLeagueMatchdays, 3, 1);
    expectAddsUp(season().league.rows, kLeagueMatchdays);
    // Once at home and once away. It is counted before the play-off, which could add another
    // meeting.
    EXPECT_EQ(std::count(opponents.begin(), opponents.end(), drawn[5]), 2);

    play(1, 27, 27, 1, 1);
    EXPECT_EQ(opponents.back(), season().league.secondPlayOffWinner);
    EXPECT_EQ(season().league.champion, kUser) << "a draw sends the user through";
    enter(1, 28);
    shoot("league_ladder");
    // Read after the last match, so that only the prize lies between the two readings.
    const int points = saves().m_option.gPoints;
    enter(1, 28);
    EXPECT_FALSE(reachMatch());
    EXPECT_EQ(saves().m_option.gPoints, points + 1000);
    EXPECT_EQ(season().league.phase, LEAGUE_PHASE_FRIENDLIES);
    EXPECT_EQ(saves().m_option.unlocks[UNLOCK_TITLE_IN_FIRST_YEAR], 1);
}

TEST_F(Competition, FriendliesFollowAPoorLeagueAndNeverRunOutOfOpponents) {
    play(1, 1, kLeagueMatchdays, 0, 2);
    enter(1, 27);
    ASSERT_EQ(race.screen(), FREE);
    const int opponent = protocol().m_preMatch.team.opponent;
    enter(1, 27);
    EXPECT_EQ(protocol().m_preMatch.team.opponent, opponent);
    shoot("friendly");

    // With every friendly already marked, the days left in the year must still bring an opponent,
    // and never the user's own team.
    season().league.friendlies.fill(1);
    saves().m_option.acesOwned.fill(0);
    play(1, 27, kMatchdaysPerYear, 1, 0);
    EXPECT_THAT(opponents, testing::Not(testing::Contains(kUser)));
}

TEST_F(Competition, TheInternationalCupIsWonThroughAllItsStages) {
    WorldCup& cup = season().worldCup;
    play(2, 1, 21, 2, 0);
    expectAddsUp(cup.qualifiers.rows, 6);
    expectAddsUp(cup.finalQualifiers.rows, 6);

    enter(2, 22);
    const auto groups = cup.groups.teams;
    EXPECT_EQ(std::set(groups.begin(), groups.end()).size(), groups.size());
    // Reads the season back from the save, so the draw made on entering day 22 must already be
    // stored there.
    saves().LoadSeason();
    play(2, 22, 24, 2, 0);
    EXPECT_EQ(cup.groups.teams, groups) << "loading must not bring a second draw";
    expectAddsUp(cup.groups.rows, 3);

    // Four knock-out wins, from the last 16 to the final, leave no match for day 29.
    play(2, 25, 28, 2, 0);
    enter(2, 29);
    EXPECT_FALSE(reachMatch());
    EXPECT_EQ(cup.champion, kUser);
    EXPECT_EQ(cup.stage, CUP_STAGE_FRIENDLIES);
    EXPECT_EQ(saves().m_option.unlocks[UNLOCK_INTERNATIONAL_CUP], 1);
}

TEST_F(Competition, FailingToQualifyLeavesFriendliesForTheRestOfTheYear) {
    play(2, 1, 15, 0, 4);
    // These days would otherwise belong to the second qualifying round, the group stage and the
    // knock-out rounds.
    for (const int day : {16, 22, 25}) {
        enter(2, day);
        EXPECT_EQ(race.screen(), FREE) << day;
    }
}

}  // namespace
