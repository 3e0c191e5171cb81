/*
 * Drives the mission mode through its menus and its matches, and compares the outcome with the
 * tables, the saved records and a list of briefings written out by hand. Missions stays in the
 * menus: once a match is about to load, the test writes the result into the shared match setup and
 * returns to the mission list, so no match is played. MissionMatches lets the match load, checks
 * its opening position and then scores until the mission counts as won. Both work on one global
 * data set and the saves, so what one mission leaves behind is there for the next. The last test
 * sends random input and compares its own tally with the saved totals.
 */
#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>
#include <tuple>
#include <vector>

#include "hollin/career/missions/mission_layout.h"
#include "hollin/career/missions/mission_rules.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/match/game_state.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/random_input.h"
#include "tests/support/long_runs.h"

namespace {

using namespace MenuState;

class Missions : public support::MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        protocol().m_nMenuMode = MODE_MISSION;
        goTo(DRA_START);
    }

    // A reference into the global match setup, so a result written through it is the one that the
    // list screen finds.
    static MissionSetup& mission() { return CSStatic::SGameDataSet.mission; }

    /// Presses select, and answers whether that starts a match.
    bool start() {
        pressOnce(MC_KEY_SELECT);
        // Looks at the reserved state and not the current one: the match is only asked for at this
        // point, and comeBack() can still put the mission list in its place.
        return CSStatic::RESERVED_STATE_ == MAIN_LOADING_TIP;
    }

    /// Comes back as from the match, and answers the G points gained.
    int comeBack(bool accomplished) {
        // The balance is read before the return, because the reward is paid on the way back into
        // the list. The flag must be set by then too, as it decides whether anything is paid.
        const int points = saves().m_option.gPoints;
        mission().accomplished = accomplished;
        CSStatic::RESERVE_STATE_(DRA_SELECT);
        settle();
        return saves().m_option.gPoints - points;
    }

    // The retry box has yes under the cursor, so select alone would start the same mission again.
    // Right moves to no first.
    void declineRetry() { press({MC_KEY_RIGHT, MC_KEY_SELECT}); }
};

TEST_F(Missions, OpenOneAfterAnother) {
    // One step to the right lies the second mission, which stays locked until the first is
    // cleared. The select that follows closes the box, and left returns to the first mission.
    press(MC_KEY_RIGHT);
    EXPECT_FALSE(start());
    EXPECT_EQ(firstBox().purpose(), Purpose::MISSION_LOCKED);
    settle();
    press({MC_KEY_SELECT, MC_KEY_LEFT});

    // No direction key is pressed in this loop. That start() begins mission number each time shows
    // that a success moves the cursor on by itself.
    for (int number = 0; number < kMissionCount; ++number) {
        ASSERT_TRUE(start());
        ASSERT_EQ(mission().number, number);
        // A match with extra time ends at minute 120, so a later start would leave nothing to
        // play.
        EXPECT_LT(mission().startMinute, 120);
        EXPECT_GT(comeBack(true), 0);
        declineRetry();
        tick(20);
        if (number == 11) {
            screenshot("missions");
        }
    }
    // The counts are compared after the restart, so they must have reached the save and not just
    // memory. One success for each mission makes every count exactly 1.
    restartAtMainMenu();
    EXPECT_THAT(saves().m_dramatic.clearCounts, testing::Each(1));
}

TEST_F(Missions, ASuccessPaysOnceByTheClearCountAndAFailureNothing) {
    ASSERT_TRUE(start());
    EXPECT_EQ(comeBack(false), 0);
    screenshot("mission_failed");
    // Each entry is the reward column for one more success: the first pays tier 0, the second to
    // fifth tier 1, the sixth to tenth tier 2, and the eleventh and twelfth tier 3. The failure
    // before the loop must not use up the first tier.
    for (const int tier : {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}) {
        ASSERT_TRUE(start()) << "yes retries the mission";
        EXPECT_EQ(comeBack(true),
                  3 * menuValue(RES_XLS_DRAMATIC_LIST, MISSION_COLUMN_REWARDS + tier, 0));
    }
    declineRetry();
    // The flag says success here, but start() was not called after the last result, so a stale
    // flag must not pay again.
    EXPECT_EQ(comeBack(true), 0) << "no mission has been played since";
    // One failure and twelve successes make 13 attempts. The return without a match adds to
    // neither total.
    EXPECT_EQ(saves().m_network.missionTotals[0].attempts, 13);
    EXPECT_EQ(saves().m_network.missionTotals[0].successes, 12);
}

TEST_F(Missions, TheSetUpComesFromTheTableAndKeepsNothingOfAnEarlierMatch) {
    MatchSetup& setup = CSStatic::SGameDataSet;
    // Leftovers of an earlier match: an ace in the user's line-up, which a mission has to clear to
    // kNoPlayerId.
    setup.lineUp.user[kAceSlot] = kFirstAceId;
    // Clearing index 3 opens index 4, the mission that is tapped below.
    saves().m_dramatic.clearCounts[3] = 1;
    const TGXRECT first = MenuLayout(RES_PZX_RACE_MAIN, MissionArt::FRAME_MISSIONS)
                              .box(MissionArt::MISSIONS_FIRST_CELL);
    // Cells lie in a row, each a cell width and a gap from the last, so four such steps lead from
    // index 0 to index 4.
    tap(movedBy(first, 4 * (first.w + MissionArt::kCellGap), 0));
    // The tap may already have left the list for the match. Select is pressed only if the list is
    // still up.
    if (state() == DRA_SELECT) {
        ASSERT_TRUE(start());
    }
    EXPECT_EQ(setup.gameType, GAME_MISSION);
    EXPECT_EQ(mission().number, 4);
    EXPECT_EQ(mission().ballX, -62);
    EXPECT_EQ(mission().goals.user, 1);
    // Player ids run through the table team by team, so this is player 17 of the team in row 66.
    EXPECT_EQ(setup.lineUp.opponent[17], 66 * kPlayerRowsPerTeam + 17);
    EXPECT_EQ(setup.lineUp.user[kAceSlot], kNoPlayerId);
    for (int slot = 0; slot < kAceSlot; ++slot) {
        // Condition is drawn at random within a range. The first eleven may lie from 5599 to 8399,
        // the others from 6000 to 8500.
        EXPECT_NEAR(setup.condition.user[slot], slot < 11 ? 6999 : 7250, slot < 11 ? 1400 : 1250);
    }
}

TEST_F(Missions, AClearedMissionOpensItselfAndTheNextAndTheCursorGoesPastTheHighest) {
    struct Case {
        std::vector<int> cleared;
        std::vector<int> open;
        int cursor;
    };
    // With 2 and 9 cleared, each opens itself and its successor, and 0 is open from the start,
    // which gives 0, 2, 3, 9 and 10. The cursor goes to 10, one past the highest. Mission 19 is
    // the last, so clearing it opens nothing further and the cursor stays there.
    const Case cases[] = {
        {{}, {0}, 0},
        {{5}, {0, 5, 6}, 6},
        {{2, 9}, {0, 2, 3, 9, 10}, 10},
        {{19}, {0, 19}, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cleared));
        // The counts of the case before would otherwise keep its missions open.
        saves().m_dramatic.clearCounts.fill(0);
        for (const int mission : c.cleared) {
            saves().m_dramatic.clearCounts[mission] = 1;
        }
        for (int mission = 0; mission < kMissionCount; ++mission) {
            const bool open = std::find(c.open.begin(), c.open.end(), mission) != c.open.end();
            EXPECT_EQ(isMissionOpen(mission), open) << mission;
        }
        EXPECT_EQ(nextMission(), c.cursor);
    }
}

/// Where a briefing puts the ball, seen from the user, who attacks the goal ahead.
enum Place {
    PLACE_CENTRE,
    PLACE_THEIR_SPOT,
    PLACE_OUR_SPOT,
    PLACE_THEIR_CORNER,
    PLACE_OUR_CORNER,
    PLACE_OUR_GOAL_AREA,
    PLACE_DEEP_IN_THEIR_HALF_ON_THE_TOUCH_LINE,
    PLACE_OUTSIDE_THEIR_BOX,  ///< Close enough to shoot.
    PLACE_OUTSIDE_OUR_BOX,
};

/// What each briefing and title say, as a player reads them: the restart (none for a kick-off),
/// who takes it and where, the minute, the score, and how many goals of the user's win it.
struct Briefing {
    eSetPieceMode restart;
    int side;
    bool keeperTakesIt;
    int minute;
    int scored, conceded;
    Place place;
    int goalsToWin;
};

constexpr int kOurs = kUserTeam;
constexpr int kTheirs = kOpponentTeam;

// Indexed by mission number. Row 4, for example, is an opponents' free kick in minute 80 at 1-0,
// where the lead only has to be held, so it needs 0 goals. Row 18 starts in minute 106, which lies
// in the second half of extra time.
constexpr Briefing kBriefings[kMissionCount] = {
    {SET_PIECE_PENALTY, kOurs, false, 70, 0, 0, PLACE_THEIR_SPOT, 1},
    {SET_PIECE_FREE_KICK, kOurs, false, 65, 0, 0, PLACE_OUTSIDE_THEIR_BOX, 1},
    {SET_PIECE_CORNER, kOurs, false, 65, 0, 1, PLACE_THEIR_CORNER, 1},
    {SET_PIECE_THROW_IN, kOurs, false, 65, 1, 1, PLACE_DEEP_IN_THEIR_HALF_ON_THE_TOUCH_LINE, 1},
    {SET_PIECE_FREE_KICK, kTheirs, false, 80, 1, 0, PLACE_OUTSIDE_OUR_BOX, 0},
    {SET_PIECE_NONE, kOurs, false, 45, 0, 0, PLACE_CENTRE, 2},
    {SET_PIECE_FREE_KICK, kOurs, true, 60, 0, 1, PLACE_OUR_GOAL_AREA, 1},
    {SET_PIECE_CORNER, kTheirs, false, 60, 2, 2, PLACE_OUR_CORNER, 1},
    {SET_PIECE_PENALTY, kOurs, true, 75, 0, 0, PLACE_THEIR_SPOT, 1},
    {SET_PIECE_PENALTY, kOurs, false, 55, 0, 1, PLACE_THEIR_SPOT, 2},
    {SET_PIECE_NONE, kTheirs, false, 55, 1, 0, PLACE_CENTRE, 1},
    {SET_PIECE_NONE, kOurs, false, 90, 1, 1, PLACE_CENTRE, 1},
    {SET_PIECE_NONE, kOurs, false, 45, 0, 2, PLACE_CENTRE, 2},
    {SET_PIECE_PENALTY, kTheirs, false, 78, 2, 1, PLACE_OUR_SPOT, 0},
    {SET_PIECE_NONE, kOurs, false, 0, 0, 0, PLACE_CENTRE, 3},
    {SET_PIECE_FREE_KICK, kOurs, false, 60, 0, 0, PLACE_OUTSIDE_THEIR_BOX, 1},
    {SET_PIECE_CORNER, kOurs, false, 46, 1, 2, PLACE_THEIR_CORNER, 2},
    {SET_PIECE_NONE, kTheirs, false, 30, 1, 0, PLACE_CENTRE, 2},
    {SET_PIECE_FREE_KICK, kOurs, false, 106, 2, 3, PLACE_OUTSIDE_THEIR_BOX, 1},
    {SET_PIECE_NONE, kOurs, false, 20, 0, 2, PLACE_CENTRE, 3},
};

/// In thousandths of the half, with x towards the goal that the user attacks.
struct Spot {
    // The goal line is at 1000 and the touch line at 1000, each negative on the other side, so the
    // checks do not depend on the pitch's own units.
    int x, y;
};

bool isOnTheTouchLine(Spot spot) {
    // The margin of 20 thousandths lets a ball that is placed just inside the line still count as
    // on it.
    return std::abs(spot.y) >= 980;
}

bool isInsideTheBoxAhead(Spot spot) {
    return spot.x > 650 && std::abs(spot.y) < 575;
}

bool isAt(Spot spot, Place place) {
    const auto near = [spot](int x, int y) {
        return std::abs(spot.x - x) <= 10 && std::abs(spot.y - y) <= 10;
    };
    // Turning x round lets the box test for the far end serve the user's own end as well. A ball
    // at -600, 100 becomes 600, 100, which is outside the box and past 500, so it is just outside
    // the user's box.
    const Spot mirrored = {-spot.x, spot.y};
    switch (place) {
        case PLACE_CENTRE:
            return near(0, 0);
        case PLACE_THEIR_SPOT:
            return near(762, 0);
        case PLACE_OUR_SPOT:
            return near(-762, 0);
        case PLACE_THEIR_CORNER:
            return spot.x >= 980 && isOnTheTouchLine(spot);
        case PLACE_OUR_CORNER:
            return spot.x <= -980 && isOnTheTouchLine(spot);
        case PLACE_OUR_GOAL_AREA:
            // The goal kick may be taken from either side of the goal.
            return near(-875, 275) || near(-875, -275);
        case PLACE_DEEP_IN_THEIR_HALF_ON_THE_TOUCH_LINE:
            return spot.x >= 500 && isOnTheTouchLine(spot);
        case PLACE_OUTSIDE_THEIR_BOX:
            return !isInsideTheBoxAhead(spot) && spot.x >= 500 && std::abs(spot.y) < 700;
        case PLACE_OUTSIDE_OUR_BOX:
            return !isInsideTheBoxAhead(mirrored) && mirrored.x >= 500 && std::abs(spot.y) < 700;
    }
    return false;
}

class MissionMatches : public Missions {
protected:
    static CScGameState& match() {
        // The cast is unchecked, so this may be called only while a match is the running state.
        return static_cast<CScGameState&>(*CSStartUp::instance().state());
    }

    /// Hands the mission over as its screen does, and presses select on the mission's title.
    void playUntilTheFirstFrameOfPlay(int mission) {
        setUpMission(mission);
        CSStatic::RESERVE_STATE_(MAIN_LOADING_TIP);
        ASSERT_TRUE(tickUntil([] { return !inMenus(); }, 600));
        // The title is given a few frames before select is pressed, and the stage is checked on
        // both sides of that press, so a title that was skipped or refused shows up here.
        ASSERT_TRUE(tickUntil([] { return match().m_stage.frame >= 4; }));
        ASSERT_EQ(match().m_stage.type, STAGE_MISSION_START);
        screenshot("mission_start_" + std::to_string(mission + 1));
        pressOnce(MC_KEY_SELECT);
        ASSERT_EQ(match().m_stage.type, STAGE_PLAY);
    }

    /// The user's own goal is at negative x in the first half of the match and of extra time.
    static Spot ballSpot() {
        // Teams change ends after each period. In periods 0 and 2 the user attacks positive x, in
        // 1 and 3 negative x. A ball on the goal line at negative x in period 1 therefore gives x
        // = 1000. The sign of y is left alone, as the places are the same on both wings.
        const int ahead = match().m_clock.period % 2 == 0 ? 1 : -1;
        const ScP3D ball = match().ball().position;
        return {ahead * ball.x * 1000 / kGoalLineX, ball.y * 1000 / kTouchLineY};
    }

    static int minuteShown() {
        constexpr int kPeriodStarts[] = {0, 45, 90, 105};
        // The clock counts from the start of the period. In period 3, 60 to 119 seconds give 105 +
        // 1 = 106.
        return kPeriodStarts[match().m_clock.period] + match().periodSeconds() / 60;
    }

    /// Of the kits that the mission's row chooses, in the menus, whose tables the match lets go.
    static int shirtColour(int mission, int side) {
        // One column holds the choice for both teams, with one bit for each side that wears its
        // away kit.
        const int awayBit = side == kOurs ? KIT_CHOICE_USER_AWAY : KIT_CHOICE_OPPONENT_AWAY;
        const bool away = (missionValue(MISSION_COLUMN_KITS, mission) & awayBit) != 0;
        return menuValue(RES_XLS_TEAM,
                         (away ? TEAM_COLUMN_AWAY_KIT : TEAM_COLUMN_HOME_KIT) + KIT_SHIRT_COLOUR,
                         missionValue(MISSION_COLUMN_TEAMS + side, mission));
    }

    static int missionValue(int column, int mission) {
        return menuValue(RES_XLS_DRAMATIC_LIST, column, mission);
    }

    /// Scores for the user until the mission is won, and answers the goals that took.
    static int goalsUntilWon() {
        CScGameState& game = match();
        const int scorer =
            CSStatic::SGameDataSet.mission.aim == AIM_KEEPER_SCORES ? kKeeperSlot : 9;
        for (int goals = 0; goals <= 5; ++goals) {
            // The check comes before the first goal, so a lead that only has to be held answers 0.
            // The last check follows five goals; after that the answer is -1, which no briefing
            // holds.
            if (CSStatic::SGameDataSet.mission.accomplished || game.CheckEndMission()) {
                return goals;
            }
            game.SetTouchLog(kOurs, scorer, true);
            game.RecGoal(kOurs, scorer);
        }
        return -1;
    }
};

TEST_F(MissionMatches, EachOpensAsItsBriefingSaysAndCanBeWon) {
    for (int mission = 0; mission < kMissionCount; ++mission) {
        SCOPED_TRACE(menuText(RES_XLS_DRAMATIC_LIST, MISSION_COLUMN_STORY, mission));
        const Briefing& briefing = kBriefings[mission];
        // The team rows are read here because the menu tables are gone once the match is loaded.
        const int teams[] = {missionValue(MISSION_COLUMN_TEAMS, mission),
                             missionValue(MISSION_COLUMN_TEAMS + 1, mission)};
        EXPECT_EQ(menuValue(RES_XLS_UNI_SELECT, shirtColour(mission, kOurs),
                            shirtColour(mission, kTheirs)),
                  0)
            << "the shirts can be told apart";
        EXPECT_EQ(missionValue(MISSION_COLUMN_SHOWN_MINUTE, mission), briefing.minute);

        playUntilTheFirstFrameOfPlay(mission);
        CScGameState& game = match();
        EXPECT_EQ(game.team(kOurs).row, teams[kOurs]);
        EXPECT_EQ(game.team(kTheirs).row, teams[kTheirs]);
        EXPECT_EQ(minuteShown(), briefing.minute);
        EXPECT_LT(game.m_clock.period, PERIOD_SHOOT_OUT);
        EXPECT_EQ(game.m_records[kOurs].goals, briefing.scored);
        EXPECT_EQ(game.m_records[kTheirs].goals, briefing.conceded);

        EXPECT_EQ(game.m_restart.mode, briefing.restart);
        const Spot spot = ballSpot();
        EXPECT_TRUE(isAt(spot, briefing.place)) << spot.x << ", " << spot.y;
        if (briefing.restart == SET_PIECE_NONE) {
            EXPECT_EQ(game.ball().holderTeam, briefing.side) << "kicks off";
        } else {
            EXPECT_EQ(game.m_restart.team, briefing.side);
            EXPECT_EQ(game.m_restart.player == kKeeperSlot, briefing.keeperTakesIt);
            // In the user's own restarts, the player he controls must be the one who takes it.
            if (briefing.side == kOurs) {
                EXPECT_EQ(game.m_user.player, game.m_restart.player);
            }
        }

        tick();
        screenshot("mission_play_" + std::to_string(mission + 1));

        // As many goals as the title asks for win it; a lead that is to be held needs none.
        EXPECT_FALSE(CSStatic::SGameDataSet.mission.accomplished);
        EXPECT_EQ(goalsUntilWon(), briefing.goalsToWin);
        // Leaving for the menus raises the retry box, which must be declined so that the next
        // mission can be set up from a plain list screen.
        CSStartUp::instance().ChangeState(TOP_STATE_MENUS);
        ASSERT_TRUE(tickUntilState(DRA_SELECT));
        settle();
        declineRetry();
    }
}

/// The cursor's mission, whose briefing the list screen shows; -1 on any other screen.
int briefedMission() {
    const CGsKeymap* grid = CBBGTouchMgr::instance().m_keymap;
    return support::HollinGame::state() == DRA_SELECT && grid != nullptr ? grid->item() : -1;
}

// A result is handed back for every mission that starts. The way out of the mode stops the
// application, and the missions' records must come back as they were left.
TEST_F(Missions, TheirScreensBearRandomKeysTapsAndPauses) {
    constexpr uint32_t kSeed = 20261230;
    support::RandomInput input(*this, support::kModeKeys, {55, 44}, kSeed);
    std::set<int> briefed;
    std::set<int> started;
    std::set<int> boxes;
    int attempts = 0;
    int successes = 0;
    int resumed = 0;
    support::LockWatch lock;
    // Input counts as having moved something if the state, the box or the briefed mission differs
    // after the step. LockWatch uses this to find a screen that no key or tap can leave.
    const auto screen = [] { return std::tuple(state(), firstBox().isOpen(), briefedMission()); };
    const int steps = support::wholeOrSample(8000, 2500);
    for (int step = 0; step < steps; ++step) {
        const auto before = screen();
        input.step();
        if (firstBox().isOpen()) {
            boxes.insert(firstBox().purpose());
        } else if (briefedMission() >= 0) {
            briefed.insert(briefedMission());
        }
        lock.count(step, screen() != before);
        ASSERT_FALSE(lock.locked()) << "no input has moved the missions since step "
                                    << lock.lastMove() << ", seed " << kSeed;
        if (CSStatic::RESERVED_STATE_ == MAIN_LOADING_TIP) {
            ASSERT_TRUE(isMissionOpen(mission().number)) << mission().number << ", seed " << kSeed;
            started.insert(mission().number);
            ++attempts;
            // The result is drawn in place of the match: of the values 0, 1 and 2 only 0 is a
            // failure.
            mission().accomplished = input.below(3) != 0;
            successes += mission().accomplished;
            support::enterModeAt(MODE_MISSION, DRA_SELECT);
            continue;
        }
        const int next = support::comingState();
        if (next < DRA_START || next > DRA_RESULT) {
            // A copy, since the restart fills the same block in memory again and a reference would
            // compare it with itself.
            const DramaticBlock left = saves().m_dramatic;
            ASSERT_TRUE(support::restartInMode(*this, MODE_MISSION, DRA_START, DRA_SELECT))
                << "step " << step << ", seed " << kSeed;
            ASSERT_EQ(std::memcmp(&saves().m_dramatic, &left, sizeof left), 0)
                << "the missions left at step " << step << " come back otherwise, seed " << kSeed;
            ++resumed;
        }
    }
    settle();
    EXPECT_THAT(boxes, testing::IsSupersetOf({Purpose::MISSION_RETRY, Purpose::MISSION_LOCKED}))
        << "seed " << kSeed;
    EXPECT_GE(briefed.size(), 10u) << "seed " << kSeed;
    EXPECT_GE(started.size(), 3u) << "seed " << kSeed;
    EXPECT_GT(resumed, 0) << "seed " << kSeed;
    int counted = 0;
    int succeeded = 0;
    for (const MissionTotals& totals : saves().m_network.missionTotals) {
        counted += totals.attempts;
        succeeded += totals.successes;
    }
    EXPECT_EQ(counted, attempts) << "seed " << kSeed;
    EXPECT_EQ(succeeded, successes) << "seed " << kSeed;
    const auto& clears = saves().m_dramatic.clearCounts;
    // Each success adds one to the count of its mission, so the counts together must equal the
    // successes tallied here.
    EXPECT_EQ(std::accumulate(clears.begin(), clears.end(), 0), successes) << "seed " << kSeed;
}

}  // namespace
