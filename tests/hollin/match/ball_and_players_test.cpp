// The pitch, the ball and the footballers, each by itself.

#include "tests/hollin/match/match_fixture.h"

namespace {

using BallAndPlayersTest = MatchTest;

TEST(PitchTest, ConvertsAndMeasures) {
    EXPECT_EQ(Sc3DPe(1000, -1000), ScP3D(22176, -9856, 0));
    EXPECT_EQ(Sc3DtoDD({22176, -9856, 0}, true).x, 561);
    // A height of 100 pixels lifts the point by 75 on the screen, three quarters of it.
    EXPECT_EQ(Sc3DtoDD({22176, 9856, pixels(100)}, true).y, 308 - 75);
    // Heading 90 points to negative x, so 270 leads to the goal line at positive x.
    EXPECT_EQ(GetAngleRange3D({}, {-100, 0, 0}), 90);
    EXPECT_EQ(CScGameState::GetPosArea({20000, 0, 0}, true), AREA_ATTACK_BOX);
    EXPECT_EQ(CScGameState::GetPosArea({}, false), AREA_OWN_MIDDLE);
}

TEST_F(BallAndPlayersTest, TheFarthestPlayerIsNeverTheNearest) {
    play();
    ours(2).position = {-kGoalLineX, -kTouchLineY, 0};
    ball().position = {kGoalLineX, kTouchLineY, 0};
    game().CheckValue();
    // The squares add up to 2355662848, more than a signed 32-bit number holds. Wrapped to a
    // negative value, it would make the farthest player the nearest.
    EXPECT_EQ(GetRange3D(ours(2).position, ball().position), 48535);
    EXPECT_GE(game().team(kUserTeam).nearest, 9);
}

TEST_F(BallAndPlayersTest, TheBallSlowsOnTheGrassAndStopsBouncing) {
    CScBall loose;
    // The loss shrinks with the speed, 5 at 100 and 3 at 40, but at 34 the ball stops dead.
    for (const auto& [before, after] : {std::pair{100, 95}, {40, 37}, {34, 0}}) {
        loose.speed = before;
        loose.Update(false);
        EXPECT_EQ(loose.speed, after);
    }
    for (const auto& [falling, rising] : {std::pair{-300, 116}, {-100, 0}}) {
        loose.position.z = 50;
        loose.verticalSpeed = falling;
        loose.Update(false);
        EXPECT_EQ(loose.verticalSpeed, rising);
    }
}

TEST_F(BallAndPlayersTest, APostSendsTheBallBackAndTheSideNetKeepsItOut) {
    CScBall loose;
    loose.position = {kGoalLineX - 300, kGoalPostY, 0};
    loose.Force(kUserTeam, 9, 270, 400, 0, 0);
    EXPECT_TRUE(loose.Update(false));
    EXPECT_NEAR(loose.heading, 90, 2);

    // 23000 is 824 units behind the goal line, and heading 180 leads to smaller y, so the ball
    // comes at the net from outside and is held at the post's y.
    loose.position = {23000, 1300, 100};
    loose.Force(kUserTeam, 8, 180, 1200, 0, 0);
    loose.CheckGoalArea2();
    EXPECT_EQ(loose.position.y, kGoalPostY);
    EXPECT_EQ(loose.speed, 100);
}

TEST_F(BallAndPlayersTest, OnlyABallThatReachesTheGoalLineIsAShot) {
    play();
    ball().position = {15000, 0, 0};
    // This one is too weak to cover the 7176 units to the line and is not counted. The last one
    // counts as a shot, but a target height of 1984 keeps it off target.
    game().Force(kUserTeam, 9, 270, 200, 0, 0);
    game().RecShoot(kUserTeam, 9);
    game().Force(kUserTeam, 10, 270, 1400, 0, 0);
    game().RecShoot(kUserTeam, 10);
    game().m_shot.target.z = 1984;
    game().RecShoot(kUserTeam, 10);
    EXPECT_EQ(game().m_records[kUserTeam].shots, 2);
    EXPECT_EQ(game().m_records[kUserTeam].shotsOnTarget, 1);
}

TEST_F(BallAndPlayersTest, AKeeperInTheFieldLosesAThirdOfAllButHisStamina) {
    setup.difficulty = DIFFICULTY_EASY;
    start();
    ours(kKeeperSlot).base = {480, 240, 80, 480};
    // The keeper is now in slot 2, so his values are read there.
    game().ChangePlayer(kUserTeam, kKeeperSlot, 2);
    EXPECT_EQ(ours(2).effective.kicking, 400);
    EXPECT_EQ(ours(2).effective.technique, 100);
    EXPECT_EQ(ours(2).effective.stamina, 600);
    EXPECT_EQ(ours(2).baseSpeed, 152);
}

TEST_F(BallAndPlayersTest, AMotionThatChangesUnderALongerClipStaysWithinItsOwn) {
    play();
    CScPlayerImg& images = CScGameState::playerImages();
    CScPlayer& diver = ours(kKeeperSlot);
    diver.ForceMotion(&images, MOTION_KEEPER_DIVE);
    for (int tick = 0; tick < 11; ++tick) {
        diver.DoPlay(&images);
    }
    // The motion is changed without starting a clip, so the 11 ticks spent in the dive must not be
    // carried past the end of the trap's clip.
    diver.motion = MOTION_TRAP;
    EXPECT_LT(images.elapsedTicks(diver.place.clipSlot, std::abs(diver.GetAniIdx())), 12);
    EXPECT_TRUE(match.tickUntil([&] { return isPlainMovement(diver.motion); }, 5));
}

}  // namespace
