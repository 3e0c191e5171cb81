// The pitch's conversions, and the ball against the goal, the walls and the lines of the pitch.

#include "tests/hollin/match/match_fixture.h"

namespace {

// Checks the unit conversions and zones first, then single rules of the ball. Most ball tests put
// a bare CScBall somewhere with roll, call one check and compare the exact integers it leaves
// behind, so a change to rounding or to the order of operations shows up here. The keeper test at
// the end needs a whole match, since the outcome depends on the keeper's motion. Headings are in
// degrees: 0 points to positive y, 90 to negative x, 180 to negative y and 270 to positive x.
class BallTest : public MatchTest {
protected:
    // SGameDataSet is static and outlives a single test, so the pitch is set afresh before each
    // one.
    void SetUp() override { CSStatic::SGameDataSet.pitchCondition = PITCH_DRY; }
};

TEST(PitchConversionsTest, ReachTheLinesOfThePitchAndItsDrawing) {
    // 1000 thousandths reach from the centre to a line: 693 pixels of 32 units make 22176 along x,
    // and 308 pixels make 9856 along y.
    EXPECT_EQ(Sc2DPe(1000, 1000).x, 22176);
    EXPECT_EQ(Sc2DPe(1000, 1000).y, 9856);
    EXPECT_EQ(Sc3DPe(-1000, 0), ScP3D(-22176, 0, 0));
    // Thousandths round to whole pixels towards zero: 980 of 693 is 679.14.
    EXPECT_EQ(Sc3DPe(-980, 0), ScP3D(-679 * 32, 0, 0));
    // With true as the last argument the constructor takes pixels and multiplies each coordinate
    // by 32.
    EXPECT_EQ(ScP3D(1, 2, 3, true), ScP3D(32, 64, 96));

    const ScP2D nearCorner = Sc3DtoDD({22176, 9856, 0}, false);
    EXPECT_EQ(nearCorner.x, 693);
    EXPECT_EQ(nearCorner.y, 308);
    // Halfway across, each half of the line is drawn 66 pixels shorter.
    EXPECT_EQ(Sc3DtoDD({22176, 0, pixels(40)}, true).x, 627);
    // With the drawing's perspective, 40 pixels of height lift the point by 30 on the screen;
    // without it, height has no effect on y.
    EXPECT_EQ(Sc3DtoDD({22176, 0, pixels(40)}, true).y, -30);
    EXPECT_EQ(Sc3DtoDD({22176, 0, pixels(40)}, false).y, 0);
}

TEST(PitchConversionsTest, ZonesAreSeenFromTheGoalThatTheTeamAttacks) {
    struct Case {
        ScP3D point;
        bool side;
        ePosAreaType zone;
    };
    // The same point changes from attack to own zone with the side. The rows also pin the borders:
    // x 14400 is still outside the box and 14401 inside, y 5664 still belongs to the centre and
    // 5665 to the flank, and the middle ends between 8863 and 8864.
    const Case cases[] = {
        {{20000, 0, 0}, true, AREA_ATTACK_BOX},       {{20000, 0, 0}, false, AREA_OWN_BOX},
        {{0, 0, 0}, true, AREA_ATTACK_MIDDLE},        {{0, 0, 0}, false, AREA_OWN_MIDDLE},
        {{-8863, 0, 0}, true, AREA_OWN_MIDDLE},       {{-8864, 0, 0}, false, AREA_ATTACK_APPROACH},
        {{14400, -5665, 0}, true, AREA_ATTACK_FLANK}, {{14401, 5664, 0}, true, AREA_ATTACK_BOX},
        {{-14400, 5664, 0}, true, AREA_OWN_APPROACH}, {{-9000, 9000, 0}, true, AREA_OWN_FLANK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CScGameState::GetPosArea(c.point, c.side), c.zone) << &c - cases;
    }
    // The remainder accepts 360 as well as 0 for straight ahead.
    EXPECT_EQ(GetAngleRange3D({}, {0, 100, 0}) % 360, 0);
    // The turn from 350 to 10 crosses zero, so comparing the two numbers alone would give the
    // wrong direction. An offset of 180 in the last argument reverses the answer.
    EXPECT_FALSE(CScGameState::IsClockWise(350, 10, 0));
    EXPECT_TRUE(CScGameState::IsClockWise(350, 10, 180));
    EXPECT_TRUE(CScGameState::IsClockWise(10, 350, 0));
    EXPECT_FALSE(CScGameState::IsClockWise(10, 350, 180));
    // The larger corner comes first here, and a point on the edge counts as inside: y 10 is in, 11
    // is out.
    EXPECT_TRUE(InArea({10, 10, 0}, {-10, -10, 0}, {0, 10, 0}));
    EXPECT_FALSE(InArea({10, 10, 0}, {-10, -10, 0}, {0, 11, 0}));
}

/// A ball rolling towards positive x, where a step moves it exactly its speed.
void roll(CScBall& ball, ScP3D from, int speed) {
    ball.position = from;
    ball.heading = 270;
    ball.speed = speed;
}

TEST_F(BallTest, AForecastOfStepsLeavesTheBallWhereItIs) {
    CScBall ball;
    roll(ball, {1000, 0, 0}, 100);
    // The present frame is counted, so 1 means no step at all and 6 means five steps.
    EXPECT_EQ(ball.GetMoveFramePos(1), ball.position);
    // It moves 100, 95, 91, 87 and 83, losing a twentieth of its speed, but at least 3.
    EXPECT_EQ(ball.GetMoveFramePos(6), ScP3D(1456, 0, 0));
    EXPECT_EQ(ball.position, ScP3D(1000, 0, 0));
    EXPECT_EQ(ball.speed, 100);
}

TEST_F(BallTest, TheNetFromInsideAndItsRoofFromOutsideTakeMostOfItsPace) {
    CScBall caught;
    // The ball is put back on the plane of the net, turned round, and keeps a sixth of both
    // speeds: 600 becomes 100 and 60 becomes 10.
    roll(caught, {24000, 0, 100}, 600);
    caught.verticalSpeed = 60;
    caught.CheckGoalArea();
    EXPECT_EQ(caught.position.x, kNetBackX);
    EXPECT_EQ(caught.heading, 90);
    EXPECT_EQ(caught.speed, 100);
    EXPECT_EQ(caught.verticalSpeed, 10);

    CScBall rising;

    // Hit from below, the roof reverses the climb and leaves a sixth of it, so 60 becomes -10.
    roll(rising, {23000, 0, 2600}, 600);
    rising.verticalSpeed = 60;
    rising.CheckGoalArea();
    EXPECT_EQ(rising.position.z, kCrossbarZ);
    EXPECT_EQ(rising.verticalSpeed, -10);

    // A step earlier it was above the bar, so it came down on the roof.
    CScBall dropping;
    roll(dropping, {23000, 0, 2500}, 300);
    dropping.verticalSpeed = -200;
    dropping.CheckGoalArea2();
    // One unit above the bar keeps the ball on the outside of the roof. Its fall of 200 turns into
    // a rise of 200 / 6 = 33, while the speed along the ground is halved.
    EXPECT_EQ(dropping.position.z, kCrossbarZ + 1);
    EXPECT_EQ(dropping.verticalSpeed, 33);
    EXPECT_EQ(dropping.speed, 150);

    CScBall wide;

    // At y 1400 the ball is beside the goal, so its speed must stay untouched.
    roll(wide, {23000, 1400, 100}, 600);
    wide.CheckGoalArea2();
    EXPECT_EQ(wide.speed, 600);
}

TEST_F(BallTest, TheFenceAndTheEndWallsSendTheBallBack) {
    CScBall low;
    // Near the ground the ball is set back to y -11136, sent the opposite way and left with a
    // quarter of its speed.
    roll(low, {0, -11200, 0}, 400);
    low.heading = 180;
    low.CheckUpperFence();
    EXPECT_EQ(low.position.y, -11136);
    EXPECT_EQ(low.heading, 0);
    EXPECT_EQ(low.speed, 100);

    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The rebound from the upper fence draws on the random state, so each seed is set just
        // before the ball is made and a failure can be repeated.
        g_uiRandomNext = seed;
        CScBall high;
        roll(high, {0, -11200, 2000}, 400);
        high.CheckUpperFence();
        // The new heading lies around 0 whatever the old one was. A heading to the other side of 0
        // has to be stored as a negative number, because 340 would not pass here.
        EXPECT_LT(std::abs(high.heading), 60) << seed;
        EXPECT_EQ(high.speed, 400 / 6 + 96);
        EXPECT_GE(high.verticalSpeed, 96);
        EXPECT_LT(high.verticalSpeed, 192);
    }

    CScBall far;

    // The wall behind the goal takes more than the low fence does: a sixth of 600 is left.
    roll(far, {38200, 0, 0}, 600);
    far.CheckUpperFence();
    EXPECT_EQ(far.heading, 90);
    EXPECT_EQ(far.speed, 100);
}

TEST_F(BallTest, AStepThatWouldCrossALineStopsOnIt) {
    // StickMove acts when the next step would pass the line: 22000 + 400 is beyond 22176, so the
    // ball is put on it. Rolling away, falling short at 21400 or already standing on the line
    // leaves x alone. The first row names std::array, which gives the other rows their type.
    for (const auto& [x, speed, heading, after] : {std::array{22000, 400, 270, 22176},
                                                   {22000, 400, 90, 22000},
                                                   {21000, 400, 270, 21000},
                                                   {22176, 400, 270, 22176}}) {
        CScBall ball;
        roll(ball, {x, 0, 0}, speed);
        ball.heading = heading;
        ball.StickMove(kGoalLineX);
        EXPECT_EQ(ball.position.x, after) << x << " " << heading;
    }
}

TEST_F(BallTest, TheHolderCannotPlayTheBallAgainWhileItIsLocked) {
    CScBall ball;
    roll(ball, {}, 0);
    ball.Force(kUserTeam, 9, 270, 400, 0, 0);
    ball.touchLock = 3;
    // The lock makes this second kick by the same player do nothing, so heading and speed remain
    // those of the first, whose force of 400 gave a speed of 200.
    ball.Force(kUserTeam, 9, 90, 800, 0, 0);
    EXPECT_EQ(ball.heading, 270);
    EXPECT_EQ(ball.speed, 200);
    EXPECT_EQ(ball.deflectionCountdown, 6);
    // The slot number is the same but the team differs, so the kick counts and also clears the
    // lock.
    ball.Force(kOpponentTeam, 9, 90, 160, 0, 0);
    EXPECT_EQ(ball.heading, 90);
    EXPECT_EQ(ball.speed, 80);
    EXPECT_EQ(ball.deflectionCountdown, 0);
    EXPECT_EQ(ball.touchLock, 0);
}

TEST_F(BallTest, AKickForeseesWhereItLandsAndHowHighItFlies) {
    CScBall ball;
    roll(ball, {}, 0);
    ball.Force(kUserTeam, 9, 270, 800, 300, 0);
    EXPECT_GT(ball.forecast.apex, 40);
    // The kick goes towards positive x, so a larger x means farther from the kicker.
    EXPECT_GT(ball.forecast.landing.x, ball.forecast.low.x);
    EXPECT_EQ(ball.forecast.landing.y, 0);
    // Along the ground it is never out of reach.
    ball.Force(kUserTeam, 9, 270, 800, 0, 0);
    EXPECT_LE(ball.forecast.apex, 0);
    EXPECT_EQ(ball.forecast.low, ball.forecast.landing);
}

TEST_F(BallTest, ADivingKeeperPushesTheBallAwayAndAStandingOneHoldsIt) {
    for (const bool diving : {true, false}) {
        play();
        CScPlayer& keeper = theirs(kKeeperSlot);
        // The ball starts 20 pixels in front of the keeper, on the side of the centre spot.
        giveBall(kUserTeam, 9, keeper.position + ScP3D(-pixels(20), 0, 0));
        bringToRest(keeper);
        if (diving) {
            // BallMoveKeeper decides by the motion the keeper is in, so the dive has to be forced
            // before the call.
            keeper.ForceMotion(&CScGameState::playerImages(), MOTION_KEEPER_DIVE);
        }
        game().BallMoveKeeper(kOpponentTeam, kKeeperSlot);
        EXPECT_EQ(game().m_possession.keeperHolds, !diving);
        // The push of 96 gives a speed of 48, and the first step costs the minimum of 3, since a
        // twentieth of 48 is less; that leaves 45.
        EXPECT_TRUE(ball().heldBy(kOpponentTeam, kKeeperSlot));
        // A parried ball has already rolled one step.
        EXPECT_EQ(ball().speed, diving ? 96 / 2 - 3 : 0) << diving;
        // The holding motion may still be waiting to start, so either field may show it.
        EXPECT_EQ(keeper.pendingMotion == MOTION_HOLD_BALL || keeper.motion == MOTION_HOLD_BALL,
                  !diving);
    }
}

}  // namespace
