#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>
#include <tuple>
#include <vector>

#include "hollin/career/missions/mission_layout.h"
#include "hollin/career/missions/mission_rules.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/input/touch_manager.h"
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

    static MissionSetup& mission() { return CSStatic::SGameDataSet.mission; }

    /// Presses select, and answers whether that starts a match.
    bool start() {
        pressOnce(MC_KEY_SELECT);
        return CSStatic::RESERVED_STATE_ == MAIN_LOADING_TIP;
    }

    /// Comes back as from the match, and answers the G points gained.
    int comeBack(bool accomplished) {
        const int points = saves().m_option.gPoints;
        mission().accomplished = accomplished;
        CSStatic::RESERVE_STATE_(DRA_SELECT);
        settle();
        return saves().m_option.gPoints - points;
    }

    void declineRetry() { press({MC_KEY_RIGHT, MC_KEY_SELECT}); }
};

TEST_F(Missions, OpenOneAfterAnother) {
    press(MC_KEY_RIGHT);
    EXPECT_FALSE(start());
    EXPECT_EQ(firstBox().purpose(), Purpose::MISSION_LOCKED);
    settle();
    press({MC_KEY_SELECT, MC_KEY_LEFT});

    for (int number = 0; number < kMissionCount; ++number) {
        ASSERT_TRUE(start());
        ASSERT_EQ(mission().number, number);
        EXPECT_LT(mission().startMinute, 120);
        EXPECT_GT(comeBack(true), 0);
        declineRetry();
        tick(20);
        if (number == 11) {
            screenshot("missions");
        }
    }
    restartAtMainMenu();
    EXPECT_THAT(saves().m_dramatic.clearCounts, testing::Each(1));
}

TEST_F(Missions, ASuccessPaysOnceByTheClearCountAndAFailureNothing) {
    ASSERT_TRUE(start());
    EXPECT_EQ(comeBack(false), 0);
    screenshot("mission_failed");
    for (const int tier : {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}) {
        ASSERT_TRUE(start()) << "yes retries the mission";
        EXPECT_EQ(comeBack(true),
                  3 * menuValue(RES_XLS_DRAMATIC_LIST, MISSION_COLUMN_REWARDS + tier, 0));
    }
    declineRetry();
    EXPECT_EQ(comeBack(true), 0) << "no mission has been played since";
    EXPECT_EQ(saves().m_network.missionTotals[0].attempts, 13);
    EXPECT_EQ(saves().m_network.missionTotals[0].successes, 12);
}

TEST_F(Missions, TheSetUpComesFromTheTableAndKeepsNothingOfAnEarlierMatch) {
    MatchSetup& setup = CSStatic::SGameDataSet;
    setup.lineUp.user[kAceSlot] = kFirstAceId;
    saves().m_dramatic.clearCounts[3] = 1;
    const TGXRECT first = MenuLayout(RES_PZX_RACE_MAIN, MissionArt::FRAME_MISSIONS)
                              .box(MissionArt::MISSIONS_FIRST_CELL);
    tap(movedBy(first, 4 * (first.w + MissionArt::kCellGap), 0));
    if (state() == DRA_SELECT) {
        ASSERT_TRUE(start());
    }
    EXPECT_EQ(setup.gameType, GAME_MISSION);
    EXPECT_EQ(mission().number, 4);
    EXPECT_EQ(mission().ballX, -70);
    EXPECT_EQ(mission().goals.user, 1);
    EXPECT_EQ(setup.lineUp.opponent[17], 66 * kPlayerRowsPerTeam + 17);
    EXPECT_EQ(setup.lineUp.user[kAceSlot], kNoPlayerId);
    for (int slot = 0; slot < kAceSlot; ++slot) {
        EXPECT_NEAR(setup.condition.user[slot], slot < 11 ? 6999 : 7250, slot < 11 ? 1400 : 1250);
    }
}

TEST_F(Missions, AClearedMissionOpensItselfAndTheNextAndTheCursorGoesPastTheHighest) {
    struct Case {
        std::vector<int> cleared;
        std::vector<int> open;
        int cursor;
    };
    const Case cases[] = {
        {{}, {0}, 0},
        {{5}, {0, 5, 6}, 6},
        {{2, 9}, {0, 2, 3, 9, 10}, 10},
        {{19}, {0, 19}, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cleared));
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
            mission().accomplished = input.below(3) != 0;
            successes += mission().accomplished;
            support::enterModeAt(MODE_MISSION, DRA_SELECT);
            continue;
        }
        const int next = support::comingState();
        if (next < DRA_START || next > DRA_RESULT) {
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
    EXPECT_EQ(std::accumulate(clears.begin(), clears.end(), 0), successes) << "seed " << kSeed;
}

}  // namespace
