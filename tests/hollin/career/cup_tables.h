// What every career test can ask of the group tables of a cup: that they add up.
#pragma once

#include <gtest/gtest.h>

#include "hollin/career/competition/fixtures.h"
#include "hollin/career/saves/competition_records.h"

namespace support {

/// What the user's own matches of one group stage should have left in his row.
struct UserTally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;

    void count(int scored, int conceded) {
        ++(scored > conceded ? wins : scored < conceded ? losses : draws);
        goalsFor += scored;
        goalsAgainst += conceded;
    }
};

/// Games that the group fixtures give a slot in the first `days` days.
inline int gamesOf(int slot, int days) {
    int games = 0;
    for (int day = 0; day < days; ++day) {
        for (const Fixture fixture : CupTable[day]) {
            games += fixture.home == slot || fixture.away == slot;
        }
    }
    return games;
}

/// Checks every group of the stage after `days` of its days, and the user's row against `user`.
/// Points are checked only where the table has been sorted since its last result.
inline void expectGroupsAddUp(WorldCup cup, int stage, int days, int userTeam,
                              const UserTally& user, bool sorted) {
    const GroupTables tables = cup.groupTables(stage);
    ASSERT_GT(tables.groupCount, 0) << "stage " << stage;
    bool userFound = false;
    for (int group = 0; group < tables.groupCount; ++group) {
        SCOPED_TRACE(testing::Message() << "stage " << stage << " group " << group);
        int wins = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
        for (int slot = 0; slot < kGroupSize; ++slot) {
            const TeamRaceBase& row = tables.rows[group * kGroupSize + slot];
            EXPECT_EQ(row.team, tables.teams[group * kGroupSize + slot]) << "slot " << slot;
            EXPECT_EQ(row.wins + row.draws + row.losses, gamesOf(slot, days)) << "slot " << slot;
            if (sorted) {
                EXPECT_EQ(row.points, 3 * row.wins + row.draws) << "slot " << slot;
            }
            wins += row.wins;
            losses += row.losses;
            goalsFor += row.goalsFor;
            goalsAgainst += row.goalsAgainst;
            if (row.team == userTeam) {
                userFound = true;
                EXPECT_EQ(row.wins, user.wins);
                EXPECT_EQ(row.draws, user.draws);
                EXPECT_EQ(row.losses, user.losses);
                EXPECT_EQ(row.goalsFor, user.goalsFor);
                EXPECT_EQ(row.goalsAgainst, user.goalsAgainst);
            }
        }
        EXPECT_EQ(wins, losses);
        EXPECT_EQ(goalsFor, goalsAgainst);
    }
    EXPECT_TRUE(userFound) << "the user's team plays in stage " << stage;
}

/// Follows the group stages of a cup through the user's matches. The before-a-match screen
/// sorts the groups, so their points are checked before each match; after it, the whole
/// matchday must have been entered.
class GroupStageWatch {
public:
    /// In the cup mode the groups begin on the first matchday; in a career year, later.
    explicit GroupStageWatch(bool cupMode) : m_cupMode(cupMode) {}

    /// Call with the stage that the screen has just set up, once the match is due.
    void beforeMatch(const WorldCup& cup, int matchday, int userTeam) {
        m_stage = kNoStage;
        if (cup.stage > CUP_STAGE_GROUPS) {
            return;
        }
        constexpr int kFirstMatchdays[] = {kQualifiersMatchday, kFinalQualifiersMatchday,
                                           kGroupStageMatchday};
        m_stage = cup.stage;
        m_daysBefore = matchday - (m_cupMode ? 1 : kFirstMatchdays[cup.stage]);
        if (m_daysBefore == 0) {
            m_user = {};
            ++m_stagesBegun;
        }
        expectGroupsAddUp(cup, m_stage, m_daysBefore, userTeam, m_user, true);
    }

    /// Call once the mode has entered the user's result, and before the next match is set up.
    void afterMatch(const WorldCup& cup, int userTeam, int scored, int conceded) {
        if (m_stage == kNoStage) {
            return;
        }
        m_user.count(scored, conceded);
        expectGroupsAddUp(cup, m_stage, m_daysBefore + 1, userTeam, m_user, false);
        m_stage = kNoStage;
    }

    /// Group stages whose first matchday has been played through the watch.
    int stagesBegun() const { return m_stagesBegun; }

private:
    static constexpr int kNoStage = -1;

    bool m_cupMode = false;
    int m_stage = kNoStage;
    int m_daysBefore = 0;
    UserTally m_user;
    int m_stagesBegun = 0;
};

}  // namespace support
