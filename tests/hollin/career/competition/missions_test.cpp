#include <algorithm>
#include <vector>

#include "hollin/career/missions/mission_layout.h"
#include "hollin/career/missions/mission_rules.h"
#include "hollin/gamesys/data/table_columns.h"
#include "tests/support/hollin/game_test.h"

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

}  // namespace
