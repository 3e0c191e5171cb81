// What the 22 decide in a step, and what their bodies then do.

#include "tests/hollin/match/match_fixture.h"

namespace {

class PlayerStepTest : public MatchTest {
protected:
    /// As `clearMiddle`, with everyone standing still and nobody under the user's control.
    void spread() {
        clearMiddle();
        for (const int team : {kUserTeam, kOpponentTeam}) {
            for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
                bringToRest(game().player(team, slot));
            }
        }
        game().CheckValue();
        game().m_user.player = kNobody;
    }
};

TEST_F(PlayerStepTest, ABusyFieldPlayerWaitsOutHisCounterButAKeeperDecides) {
    spread();
    CScPlayer& field = ours(6);
    field.busyCounter = 8;
    const int facing = field.facing;
    for (const int left : {6, 4, 2, 0}) {
        game().ProcPlayer(false);
        EXPECT_EQ(field.busyCounter, left);
        EXPECT_EQ(field.pendingMotion, MOTION_NONE);
        EXPECT_EQ(field.facing, facing);
    }
    spread();
    ours(kKeeperSlot).busyCounter = 8;
    game().ProcPlayer(false);
    EXPECT_NE(ours(kKeeperSlot).busyCounter, 6);
}

TEST_F(PlayerStepTest, PlayersKeepAwayFromABallInTheKeepersHands) {
    for (const auto& [away, keepsAway] : {std::pair{2560, true}, {2561, false}}) {
        spread();
        theirs(kKeeperSlot).position = {-15000, 0, 0};
        ball().position = theirs(kKeeperSlot).position;
        ball().holderTeam = kOpponentTeam;
        ball().holder = kKeeperSlot;
        game().m_possession.keeperHolds = true;
        CScPlayer& player = ours(7);
        player.position = ball().position + ScP3D(0, away, 0);
        game().ProcPlayer(false);
        const bool ranAway = player.facing == 0 && player.motionMode == MODE_STEADY &&
                             player.busyCounter == 8 && player.pendingMotion == MOTION_RUN;
        EXPECT_EQ(ranAway, keepsAway) << away;
    }
}

TEST_F(PlayerStepTest, AnEmptyGaugeEndsTheSprintAndLowStaminaTiresHim) {
    struct Case {
        int stamina;
        eMotionType motion;
    };
    for (const Case& c : {Case{90000, MOTION_RUN}, {15000, MOTION_TIRED}}) {
        spread();
        CScPlayer& player = ours(6);
        player.ForceMotion(&CScGameState::playerImages(), MOTION_SPRINT);
        player.sprintGauge = -5;
        player.stamina = c.stamina;
        game().UpdatePlayer(false);
        EXPECT_EQ(player.sprintGauge, 0) << c.stamina;
        EXPECT_EQ(player.motion, c.motion) << c.stamina;
    }
    EXPECT_EQ(ours(6).busyCounter, 12);
}

TEST_F(PlayerStepTest, AFastBallOffAPlayerIsLockedAgainstHisNextTouch) {
    for (const auto& [speed, lock] : {std::pair{97, 4}, {96, 0}}) {
        spread();
        CScPlayer& player = ours(6);
        player.position = {0, -pixels(5), 0};
        ball().speed = speed;
        ball().deflectionCountdown = 2;
        game().UpdatePlayer(false);
        EXPECT_TRUE(ball().heldBy(kUserTeam, 6)) << speed;
        EXPECT_EQ(ball().touchLock, lock) << speed;
    }
}

TEST_F(PlayerStepTest, ARunIntoTheHolderWinsTheBallOnlyByOutdrawingHim) {
    // Equal strengths of 100 leave both draws at 0, and a tie is no win.
    for (const auto& [strength, wins] : {std::pair{100, false}, {999, true}}) {
        spread();
        CScPlayer& holder = theirs(6);
        CScPlayer& tackler = ours(6);
        holder.position = {};
        holder.duelStrength = 100;
        ball().position = {0, 200, 0};
        ball().holderTeam = kOpponentTeam;
        ball().holder = 6;
        tackler.position = {0, 400, 0};
        tackler.duelStrength = strength;
        tackler.ForceMotion(&CScGameState::playerImages(), MOTION_RUN);
        game().UpdatePlayer(false);
        EXPECT_EQ(holder.motion == MOTION_FALL_TACKLED, wins) << strength;
        EXPECT_EQ(tackler.motion == MOTION_TRAP, wins) << strength;
    }
}

TEST_F(PlayerStepTest, AKeeperDivesOnlyWhenHeCannotGetThereInTime) {
    // He needs twice his steps; the ball arrives in two, so he dives from four steps away.
    for (const auto& [steps, dives] : {std::pair{1, false}, {2, true}}) {
        spread();
        CScPlayer& keeper = ours(kKeeperSlot);
        keeper.position = {-21000, 0, 0};
        ball().position = {-15000, 0, 0};
        Shot& shot = game().m_shot;
        shot.target = {-kGoalLineX, 0, 0};
        shot.intercept = {-21000, keeper.baseSpeed * steps - keeper.baseSpeed / 2, 0};
        shot.interceptCountdown = 2;
        ASSERT_EQ(keeper.GetMoveFrameFr(shot.intercept), steps);
        game().ProcPlayer(false);
        EXPECT_EQ(keeper.pendingMotion == MOTION_KEEPER_DIVE, dives) << steps;
    }
}

}  // namespace
