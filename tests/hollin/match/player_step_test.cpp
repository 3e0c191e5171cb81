// What the 22 decide in a step, and what their bodies then do.

#include "hollin/match/ai/decisions.h"
#include "hollin/match/flow/stage_steps.h"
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

    /// Our slot 9 stands in the opponents' half, facing their goal, as the user's footballer. His
    /// mates wait in their own half and only the opponents' keeper is left, far off. On his team's
    /// ball, one comes back at him from the goal, in the air and rising at `lift`, its heading
    /// `turned` degrees off the line to his own goal.
    void ballComesBack(int permille, int lift, int turned = 0) {
        clearMiddle();
        CSStatic::SGameDataSet.pitchCondition = 0;
        const Actor striker(game(), kUserTeam, kStriker);
        for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
            bringToRest(ours(slot));
            bringToRest(theirs(slot));
            ours(slot).position = striker.forward(-800, -400 + 80 * slot);
            theirs(slot).sentOff = slot != kKeeperSlot;
        }
        theirs(kKeeperSlot).position = {0, kTouchLineY - pixels(20), 0};
        CScPlayer& me = ours(kStriker);
        me.position = striker.forward(permille);
        me.facing = attackHeading(striker.side());
        me.base.technique = 999;
        ball().position = me.position + GetMovePos(me.facing, pixels(30));
        ball().position.z = pixels(30);
        ball().heading = Mod(retreatHeading(striker.side()) + turned, 360);
        ball().speed = 64;
        ball().verticalSpeed = lift;
        ball().holderTeam = kUserTeam;
        ball().holder = 7;
        game().CheckValue();
        ASSERT_EQ(game().m_user.player, kStriker);
    }

    /// The key has just been released after a tap, with no key down since.
    void releaseKey(int key = kShotKey) {
        game().m_input.keyNow = GSVK_INVALID;
        game().m_input.keyBefore = key;
        game().m_input.holdCount = 0;
        game().m_user.charge = 0;
        game().m_user.actionTimer =
            key == kShotKey ? UserControl::kShotTimer : UserControl::kPassTimer;
    }

    void step() { runPlayFrame(game(), 1); }

    /// Moves the ball along its line and up or down so that, in the step of the release, it flies
    /// `height` units high and the ball six steps ahead lies `gap` units beyond his forehead.
    /// Answers the ball as he sees it then.
    BallState placeBallFromForehead(int gap, int height) {
        const CScPlayer& me = ours(kStriker);
        const ScP3D forehead =
            me.position + CScGameState::playerImages().reachOf(MOTION_HEADER, me.facing);
        // The step moves the ball twice before he looks, and he looks six steps ahead.
        // A ball that crosses his line comes nearer by less than it is moved.
        int seen = GetRange3D(forehead, ball().GetMoveFramePos(8));
        for (int tries = 0; tries < 40 && seen != gap; ++tries) {
            ball().position += GetMovePos(me.facing, gap - seen);
            seen = GetRange3D(forehead, ball().GetMoveFramePos(8));
        }
        EXPECT_EQ(seen, gap);
        BallState atRelease = ball();
        atRelease.predictStep();
        atRelease.predictStep();
        ball().position.z += height - atRelease.position.z;
        atRelease.position.z = height;
        return atRelease;
    }

    static constexpr int kStriker = 9;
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

TEST_F(PlayerStepTest, ATrickNearTheBallDrawsTheNearestDefenderAside) {
    // The trickster's own distance to the ball decides, not the defender's.
    struct Case {
        eMotionType trick;
        int trickster;  ///< Units from the ball.
        int defender;
        int lowest, highest;  ///< Sidesteps in 1000 steps.
    };
    constexpr Case kCases[] = {
        {MOTION_FLICK_UP, 0, 1500, 250, 350},    {MOTION_FLICK_UP, 2000, 1500, 0, 0},
        {MOTION_KNOCK_ON, 1919, 2500, 160, 240}, {MOTION_KNOCK_ON, 1920, 1000, 0, 0},
        {MOTION_FLICK_UP, 1919, 5000, 250, 350}, {MOTION_RUN, 0, 1500, 0, 0},
    };
    constexpr int kTrickster = 9;
    constexpr int kDefender = 6;
    constexpr int kFacing = 90;
    spread();
    const StepView view{};
    for (const Case& c : kCases) {
        constexpr uint32_t kSeed = 7;
        g_uiRandomNext = kSeed;
        int sidesteps = 0;
        for (int trial = 0; trial < 1000; ++trial) {
            CScPlayer& trickster = ours(kTrickster);
            CScPlayer& defender = theirs(kDefender);
            bringToRest(trickster);
            bringToRest(defender);
            trickster.ForceMotion(&CScGameState::playerImages(), c.trick);
            trickster.position = {0, c.trickster, 0};
            defender.position = {0, -c.defender, 0};
            defender.facing = kFacing;
            ball().position = {};
            ball().holderTeam = kUserTeam;
            ball().holder = kTrickster;
            game().team(kUserTeam).nearest = kTrickster;
            game().team(kOpponentTeam).nearest = kDefender;
            decideMovement(Actor(game(), kOpponentTeam, kDefender), view);
            const int turn = std::abs(AngDis(kFacing, defender.facing));
            sidesteps += turn == 60 && defender.pendingMotion == MOTION_SPRINT;
        }
        EXPECT_GE(sidesteps, c.lowest)
            << "trick " << c.trick << " at " << c.trickster << ", seed " << kSeed;
        EXPECT_LE(sidesteps, c.highest)
            << "trick " << c.trick << " at " << c.trickster << ", seed " << kSeed;
    }
}

TEST_F(PlayerStepTest, AnEmptyGaugeEndsTheSprintAndLowStaminaTiresHim) {
    struct Case {
        int stamina;
        eMotionType motion;
        int key = kShotKey;
        int turned = 0;  ///< Degrees between the ball's heading and the line to his own goal.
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

TEST_F(PlayerStepTest, TheShotKeyReleasedAtABallJustOutOfAHeadersReachInTheBoxDivesAtIt) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // At about his head's height, coming back at him at two pixels a step.
        ballComesBack(800, 48);
        placeBallFromForehead(pixels(13), pixels(32));
        const int shots = game().m_records[kUserTeam].shots;
        g_uiRandomNext = seed;
        releaseKey();
        step();
        CScPlayer& me = ours(kStriker);
        ASSERT_EQ(me.motion, MOTION_DIVING_HEADER);

        BallState met;
        for (int steps = 0; steps < 4 && !ball().heldBy(kUserTeam, kStriker); ++steps) {
            met = ball();
            met.predictStep();
            met.predictStep();
            step();
        }
        ASSERT_TRUE(ball().heldBy(kUserTeam, kStriker));
        // It came in above 30 pixels, so the header holds it down to them.
        ASSERT_GT(met.position.z, pixels(31));

        // Aimed at the middle of the goal, give or take 25 degrees, and spun by its own heading.
        const int aim = headingTo(me.position, Actor(game(), kUserTeam, kStriker).goal());
        EXPECT_LE(std::abs(AngDis(ball().heading, aim)), 25);
        EXPECT_EQ(me.facing, ball().heading);
        EXPECT_EQ(ball().spin, ball().heading);
        // Ten to thirteen times 32, and 1.6 times the speed that it came with, halved.
        const int kept = met.speed * 16 / 10;
        EXPECT_THAT(ball().speed, testing::AnyOf((320 + kept) >> 1, (352 + kept) >> 1,
                                                 (384 + kept) >> 1, (416 + kept) >> 1));
        // Up or down by 64 times the product of two draws below 3; a kick doubles a fall.
        EXPECT_THAT(ball().verticalSpeed, testing::AnyOf(0, 64, 128, 256, -128, -256, -512));
        // Held at his head, no higher than 30 pixels, and not his to touch again at once.
        const ScP3D head =
            me.position + CScGameState::playerImages().reachOf(MOTION_DIVING_HEADER, me.facing);
        EXPECT_EQ(ball().position, ScP3D(head.x, head.y, pixels(30)));
        EXPECT_EQ(ball().touchLock, 6);
        EXPECT_EQ(game().m_touches[kUserTeam].last, kStriker);
        EXPECT_EQ(game().m_ballEffect.animation, EFFECT_HEADER);
        EXPECT_EQ(game().m_ballEffect.countdown, 2);
        EXPECT_EQ(game().m_ballEffect.point, ball().position);
        EXPECT_EQ(game().m_records[kUserTeam].shots - shots, game().m_shot.underWay() ? 1 : 0);
        EXPECT_EQ(me.motion, MOTION_DIVING_HEADER);

        // And on towards the goal.
        int left = GetRange3D(ball().position, Actor(game(), kUserTeam, kStriker).goal());
        for (int steps = 0; steps < 3; ++steps) {
            step();
            const int now = GetRange3D(ball().position, Actor(game(), kUserTeam, kStriker).goal());
            EXPECT_LT(now, left);
            left = now;
        }
    }
}

TEST_F(PlayerStepTest, ADiveWantsTheShotKeyTheBoxHeadHeightAndABallComingBackJustOutOfReach) {
    constexpr eMotionType kNoHeader = MOTION_NONE;
    struct Case {
        const char* what;
        int permille;
        int gap;
        int height;  ///< Pixels, in the step of the release.
        int lift;    ///< 96 keeps the ball six steps ahead at that height; 144 sees it higher.
        eMotionType motion;
        int key = kShotKey;
        int turned = 0;  ///< Degrees between the ball's heading and the line to his own goal.
    };
    constexpr Case kCases[] = {
        {"within a header's reach", 800, 351, 30, 96, MOTION_HEADER},
        {"just beyond it", 800, 352, 30, 96, MOTION_DIVING_HEADER},
        {"as far as a dive reaches", 800, 479, 30, 96, MOTION_DIVING_HEADER},
        {"beyond a dive", 800, 480, 30, 96, kNoHeader},
        {"outside the box", 600, 420, 30, 96, kNoHeader},
        {"too low", 800, 420, 15, 144, kNoHeader},
        {"just high enough", 800, 420, 16, 144, MOTION_DIVING_HEADER},
        {"as high as a dive reaches", 800, 420, 39, 96, MOTION_DIVING_HEADER},
        {"too high", 800, 420, 40, 96, kNoHeader},
        {"the pass key", 800, 420, 30, 96, kNoHeader, kPassKey},
        {"crossing his line", 800, 420, 30, 96, MOTION_DIVING_HEADER, kShotKey, 120},
        {"already on its way to goal", 800, 420, 30, 96, kNoHeader, kShotKey, 121},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ballComesBack(c.permille, c.lift, c.turned);
        const BallState atRelease = placeBallFromForehead(c.gap, pixels(c.height));
        const Actor striker(game(), kUserTeam, kStriker);
        ASSERT_EQ(striker.zoneOf(atRelease.position) == AREA_ATTACK_BOX, c.permille == 800);
        releaseKey(c.key);
        step();
        const eMotionType motion = ours(kStriker).motion;
        if (c.motion == kNoHeader) {
            EXPECT_THAT(motion, testing::Not(testing::AnyOf(MOTION_HEADER, MOTION_JUMPING_HEADER,
                                                            MOTION_DIVING_HEADER)));
        } else {
            EXPECT_EQ(motion, c.motion);
        }
    }
}

}  // namespace
