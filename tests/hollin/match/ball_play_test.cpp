// Playing the ball: passes, shots, dribbles, keepers, and the motions that the rules grant.

#include "tests/hollin/match/match_fixture.h"

namespace {

using BallPlayTest = MatchTest;

/// Everyone of that team but the named slots leaves the pitch.
void keepOnly(CScGameState& game, int team, std::initializer_list<int> slots) {
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        // Named slots are also put back on the pitch, so a second call replaces the first, and an
        // empty list clears the whole team.
        game.player(team, slot).sentOff =
            std::find(slots.begin(), slots.end(), slot) == slots.end();
    }
}

TEST(DribbleAnglesTest, AThreatBlocksMoreTheCloserHeStands) {
    struct Case {
        int direction;
        int threatDistance;
        int angle;
        int value;
    };
    // A threat straight ahead, at 0 degrees.
    constexpr Case kCases[] = {
        {0, 99, 1, 1},     // 99 pixels off he blocks one degree to either side,
        {2, 99, 2, 0},     // and no more.
        {90, 0, 180, 90},  // Right at the ball he blocks half the circle each way.
        {270, 0, 180, 90}, {0, 50, 90, 90},  // (100 - 50) x 18 / 10 = 90.
        {91, 50, 91, 0},
    };
    // The value is the number of degrees by which the way was turned: a threat at 50 blocks 90 to
    // each side, so 0 becomes 90 with a value of 90. At 99 pixels, 1 x 18 / 10 rounds down to one
    // degree.
    for (const Case& c : kCases) {
        const SSAngle found = CScGameState::GetAbleAng1(c.direction, 0, c.threatDistance, -1, -1);
        EXPECT_EQ(found.angle, c.angle) << c.direction << " past " << c.threatDistance;
        EXPECT_EQ(found.value, c.value) << c.direction << " past " << c.threatDistance;
    }
}

TEST(DribbleAnglesTest, AnArcAndAGapBetweenTwoThreatsLimitTheWay) {
    // The arc runs up from 30 to 150.
    EXPECT_EQ(CScGameState::GetAbleAng0(90, 150, 30).angle, 90);
    // A direction outside the arc goes to the nearer end: 10 is 20 short of 30, and 200 is 50 past
    // 150. With -1 for both ends there is no limit.
    EXPECT_EQ(CScGameState::GetAbleAng0(10, 150, 30).angle, 30);
    EXPECT_EQ(CScGameState::GetAbleAng0(200, 150, 30).angle, 150);
    EXPECT_EQ(CScGameState::GetAbleAng0(200, -1, -1).angle, 200);

    // Threats at 0 and 180 degrees, 80 pixels off, each block 36 degrees to either side and leave
    // the gap from 36 to 144. A way into a blocked sector goes to the middle of the gap.
    struct Case {
        int direction;
        int angle;
        int value;
    };
    // A way that was turned gives half the width of the gap as a negative value: (144 - 36) / 2 =
    // 54. The edge at 36 itself is still free and gives 0.
    constexpr Case kCases[] = {{20, 90, -54}, {200, 90, -54}, {90, 90, 0}, {36, 36, 0}};
    for (const Case& c : kCases) {
        const SSAngle found = CScGameState::GetAbleAng2(c.direction, 0, 80, 180, 80, -1, -1);
        EXPECT_EQ(found.angle, c.angle) << c.direction;
        EXPECT_EQ(found.value, c.value) << c.direction;
    }
}

TEST_F(BallPlayTest, TheNearestPlayerToAPointIsFoundAcrossThePitch) {
    play();
    keepOnly(game(), kOpponentTeam, {kKeeperSlot, 2});
    const ScP3D corner = {kGoalLineX, kTouchLineY, 0};
    theirs(kKeeperSlot).position = corner;
    theirs(2).position = {-kGoalLineX, -kTouchLineY, 0};
    int slot = kNobody;
    // 44352 squared and 19712 squared make more than 2^31.
    EXPECT_EQ(game().GetPosNearRan(kOpponentTeam, corner, &slot, kNobody, true), 2355662848);
    // The last argument leaves out the keeper, though he stands on the very point. The result is a
    // squared distance, 0 once he is let in.
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(game().GetPosNearRan(kOpponentTeam, corner, &slot, kNobody, false), 0);
    EXPECT_EQ(slot, kKeeperSlot);
    // With the keeper left out and slot 2 excluded nobody remains, which is reported as
    // 0x7FFFFFFF.
    EXPECT_EQ(game().GetPosNearRan(kOpponentTeam, corner, &slot, 2, true), 0x7FFFFFFF);
}

TEST_F(BallPlayTest, APassGoesToTheMateNearestWhereItLandsButNotTooNear) {
    play();
    const int passer = 5;
    const int mate = 7;
    keepOnly(game(), kUserTeam, {passer, mate});
    giveBall(kUserTeam, passer, {0, 0, 0});
    const int angle = 90;
    // A pass given 100 is judged by a point 1280 units from the ball, not by the ball itself.
    const ScP3D landing = ball().position + GetMovePos(angle, 1280);

    int distance = 0;
    ours(mate).position = landing + GetMovePos(angle, 900);
    // At 900 units from the landing point the only mate is too near. A result of 0 together with
    // the largest distance means that no one was found; at 1600 he is.
    EXPECT_EQ(game().GetPassPlayer(kUserTeam, passer, MOTION_PASS, angle, 100, &distance), 0);
    EXPECT_EQ(distance, 0x7FFFFFFF);

    ours(mate).position = landing + GetMovePos(angle, 1600);
    EXPECT_EQ(game().GetPassPlayer(kUserTeam, passer, MOTION_PASS, angle, 100, &distance), mate);
    EXPECT_NEAR(distance, 1600, 1);

    // Seen from the ball, a mate square to the pass keeps his distance; one behind the ball
    // counts (180 x 5 - 500) / 800, a half, farther away.
    for (const auto& [offLine, halves] : {std::pair{90, 0}, {180, 1}}) {
        ours(mate).position = ball().position + GetMovePos(angle + offLine, pixels(200));
        // Positions are whole numbers, so this makes sure that rounding has not shifted the angle
        // on which the extra distance depends.
        ASSERT_EQ(GetAngleRange3D(ball().position, ours(mate).position), angle + offLine);
        const int plain = GetRange3D(landing, ours(mate).position);
        game().GetPassPlayer(kUserTeam, passer, MOTION_PASS, angle, 100, &distance);
        EXPECT_EQ(distance, plain + halves * plain / 2) << offLine;
    }
}

TEST_F(BallPlayTest, AComputerThrowInTooLongForHimWaitsAndTheUsersIsPlayedShort) {
    play();
    for (const int team : {kOpponentTeam, kUserTeam}) {
        SCOPED_TRACE(team);
        keepOnly(game(), team, {3, 9});
        // The other team is cleared away, so nothing but the length of the throw decides. The only
        // mate stands 20 pixels short of the far touch line.
        keepOnly(game(), otherTeam(team), {});
        giveBall(team, 3, {0, -kTouchLineY, 0});
        game().player(team, 9).position = {0, kTouchLineY - pixels(20), 0};
        game().player(team, 3).effective.technique = 400;
        game().player(team, 3).handsRelease = RELEASE_THROW_IN;
        game().m_possession.sameHolderSteps = 0;
        game().m_user.player = kNobody;
        const bool played = game().SetPlayerPass(team, 3, MOTION_PASS);
        EXPECT_EQ(played, team == kUserTeam);
        // 400 / 55 is 7 in whole numbers, so the speed may be at most half of pixels(19).
        if (played) {
            // As a ground pass at the throw's top speed; unbounded it would be twice as fast.
            EXPECT_LE(ball().speed, pixels(400 / 55 + 10 + 2) / 2);
        }
    }
}

TEST_F(BallPlayTest, AShotTakenAgainIsCountedOnce) {
    // The kick depends on random draws, so many seeds are tried to meet both outcomes.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        play(seed);
        const int slot = 9;
        CScPlayer& kicker = theirs(slot);
        const ScP3D spot = Actor(game(), kOpponentTeam, slot).forward(350, 200);
        giveBall(kOpponentTeam, slot, spot);
        kicker.effective.kicking = 999;
        kicker.motion = MOTION_KICK;
        game().m_user.aim = kNoHeading;
        // Cleared after the set-up and just before the kick, so the count belongs to this kick
        // alone.
        game().m_records[kOpponentTeam].shots = 0;
        game().SetPlayerKick(kOpponentTeam, slot, false);
        EXPECT_EQ(game().m_records[kOpponentTeam].shots, game().m_shot.underWay() ? 1 : 0) << seed;
    }
}

TEST_F(BallPlayTest, ADefenderClearsFromHisOwnHalfAndShootsFromTheOther) {
    int shots = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // Seen from the defender's own side: -600 is deep in his own half, 600 deep in the other.
        for (const int permille : {-600, 600}) {
            play(seed);
            const int slot = 2;
            CScPlayer& defender = theirs(slot);
            ASSERT_EQ(defender.place.line, LINE_DEFENCE);
            const Actor actor(game(), kOpponentTeam, slot);
            giveBall(kOpponentTeam, slot, actor.forward(permille));
            defender.effective.kicking = 400;
            defender.motion = MOTION_KICK;
            game().m_user.aim = kNoHeading;
            game().m_records[kOpponentTeam].shots = 0;
            // Taken before the kick, as the line from him to the goal is what the spread is
            // measured from. Half of 29 degrees to either side is rounded up to 15.
            const int aim = GetAngleRange3D(defender.position, actor.goal());
            game().SetPlayerKick(kOpponentTeam, slot, false);
            if (permille < 0) {
                // A spread of at most (14 x 2000 + 30000) / 2000 = 29 degrees, lofted.
                EXPECT_LE(std::abs(AngDis(aim, ball().heading)), 15) << seed;
                // 46 / 7 is 6 in whole numbers, so the ball has to rise with at least pixels(14).
                EXPECT_GE(ball().verticalSpeed, pixels(46 / 7 + 8)) << seed;
                EXPECT_EQ(game().m_records[kOpponentTeam].shots, 0) << seed;
            } else {
                // One seed need not give a shot, so the shots are added up and checked once at the
                // end.
                shots += game().m_records[kOpponentTeam].shots;
            }
        }
    }
    EXPECT_GT(shots, 0) << "a clearance is never counted as a shot";
}

TEST_F(BallPlayTest, APenaltyGoesNearAPostUnlessItIsAimedDownTheMiddle) {
    struct Case {
        int aim;
        int angle;
    };
    // The posts are taken at 11 degrees from 90 and from 180: 120 is drawn to 101 and 150 to 169.
    // An aim of 90 is kept, and 135 ends at 180.
    constexpr Case kCases[] = {{101, 101}, {120, 101}, {150, 169}, {135, 180}, {90, 90}};
    for (const Case& c : kCases) {
        // Each case needs a new match, since a kick changes the ball and the state of the shot.
        // The set piece and the aim are set after it.
        play();
        giveBall(kOpponentTeam, 10, Actor(game(), kOpponentTeam, 10).forward(500));
        theirs(10).motion = MOTION_KICK;
        game().m_restart.mode = SET_PIECE_PENALTY;
        game().m_user.aim = c.aim;
        game().m_user.chargeCopy = 0;
        game().SetPlayerKick(kOpponentTeam, 10, false);
        EXPECT_EQ(ball().heading, c.angle) << c.aim;
        EXPECT_TRUE(game().m_shot.diveLock);
        if (c.aim == 90) {
            EXPECT_EQ(ball().verticalSpeed, 96);
        }
    }
}

TEST_F(BallPlayTest, APenaltyDownTheMiddleDrawsNoSpread) {
    play();
    CScPlayer& kicker = theirs(10);
    giveBall(kOpponentTeam, 10, Actor(game(), kOpponentTeam, 10).forward(500));
    kicker.motion = MOTION_KICK;
    kicker.effective.kicking = 400;
    game().m_restart.mode = SET_PIECE_PENALTY;
    game().m_user.aim = 90;
    game().m_user.player = 10;

    // The draws in their order: the power, the keeper's dive, then straight to the speed.
    const uint32_t seed = g_uiRandomNext;
    // A first draw of 0 gives 8 x 4 + 14 = 46. With a kicking value of 400 the factor below is
    // 1200 / 1200, so drive is 46 as well.
    const int power = (Random(4) + 8) * 4 + 14;
    // The result is not needed, but the call moves the generator on; without it the last draw
    // would differ from the one in the kick.
    Random(300);
    const int drive = (400 + 800) * power / 1200;
    // For a drive of 46 this is pixels(11 + 28 + Random(5)) x 4 / 5. The ball then carries half of
    // it.
    const int speed = pixels(drive / 4 + 28 + Random(drive / 20 + 3)) * 4 / 5;
    // Puts the generator back, so that the kick makes the same draws. One more draw in there, such
    // as for a spread, would shift the sequence and could change the speed.
    g_uiRandomNext = seed;

    game().SetPlayerKick(kOpponentTeam, 10, false);
    EXPECT_EQ(ball().heading, 90);
    EXPECT_EQ(ball().speed, speed / 2);
}

TEST_F(BallPlayTest, SprintsHeadersAndPassesAreGrantedByTheRules) {
    play();
    // Slot 10 is the user's, so slot 4 is a mate whom the user does not steer. Such a mate is
    // given a run where an opponent may sprint.
    game().m_user.player = 10;
    CScPlayer& mate = ours(4);
    CScPlayer& opponent = theirs(4);
    for (const auto& [gauge, mateGets, opponentGets] :
         {std::tuple{1000, MOTION_RUN, MOTION_SPRINT}, {319, MOTION_NONE, MOTION_NONE}}) {
        for (CScPlayer* asked : {&mate, &opponent}) {
            // Rest and an empty request are needed each time, or the motion granted in the round
            // before would be read again.
            bringToRest(*asked);
            asked->sprintGauge = gauge;
            asked->pendingMotion = MOTION_NONE;
        }
        game().SetMotion(kUserTeam, 4, MOTION_SPRINT, MODE_FREE, 0);
        game().SetMotion(kOpponentTeam, 4, MOTION_SPRINT, MODE_FREE, 0);
        EXPECT_EQ(mate.pendingMotion, mateGets) << gauge;
        EXPECT_EQ(opponent.pendingMotion, opponentGets) << gauge;
    }

    const int toGoal = attackHeading(game().team(kUserTeam).side);
    // In free play a ball that already heads within 59 degrees of the goal's direction is left
    // alone and from 60 on it may be headed. As a pass, the header is granted even at 0.
    for (const auto& [off, mode, granted] :
         {std::tuple{59, MODE_FREE, false}, {60, MODE_FREE, true}, {0, MODE_AS_PASS, true}}) {
        bringToRest(mate);
        mate.pendingMotion = MOTION_NONE;
        ball().heading = Mod(toGoal + off, 360);
        game().SetMotion(kUserTeam, 4, MOTION_HEADER, mode, 0);
        EXPECT_EQ(mate.pendingMotion, granted ? MOTION_HEADER : MOTION_NONE) << off;
    }

    // Up to 75 degrees he passes without turning, and the charge picks the long pass. At 76 the
    // sign of the angle picks the side of the turn.
    for (const auto& [turn, charge, motion] : {std::tuple{76, 0, MOTION_TURN_PASS_RIGHT},
                                               {-76, 0, MOTION_TURN_PASS_LEFT},
                                               {75, 0, MOTION_PASS},
                                               {75, 5, MOTION_LONG_PASS}}) {
        bringToRest(mate);
        mate.pendingMotion = MOTION_NONE;
        mate.position = {0, 0, 0};
        mate.facing = 0;
        ours(6).position = GetMovePos(turn, pixels(100));
        ASSERT_EQ(AngDis(0, headingTo(mate.position, ours(6).position)), turn);
        game().m_user.passTarget = 6;
        game().m_user.charge = charge;
        game().SetMotion(kUserTeam, 4, MOTION_PASS, MODE_FREE, 0);
        EXPECT_EQ(mate.pendingMotion, motion) << turn;
    }
}

TEST_F(BallPlayTest, APlayerAtHisPointStopsOnlyUnderAHighBall) {
    for (const auto& [height, stops] : {std::pair{pixels(40), false}, {pixels(41), true}}) {
        play();
        CScPlayer& runner = theirs(5);
        bringToRest(runner);
        runner.motion = MOTION_RUN;
        runner.pendingMotion = MOTION_NONE;
        ball().position.z = height;
        // The target is 2 pixels away, near enough to count as reached. Only above a height of 40
        // pixels does he stand; otherwise he runs on and the 5 given here becomes his busy
        // counter.
        game().TraceTarget(kOpponentTeam, 5, runner.position + ScP3D{pixels(2), 0, 0}, MODE_STEADY,
                           5);
        EXPECT_EQ(runner.pendingMotion, stops ? MOTION_STAND : MOTION_NONE) << height;
        EXPECT_EQ(runner.busyCounter, stops ? 0 : 5) << height;
    }
}

TEST_F(BallPlayTest, PlayersWhoOverlapArePushedApartByTheOverlap) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        play(seed);
        CScPlayer& a = ours(3);
        CScPlayer& b = ours(4);
        a.position = {-15000, -8000, 0};
        b.position = {-15000, -8400, 0};
        a.duelStrength = b.duelStrength = 50;
        // Both places are kept before the call. Just the sum of the two moves is checked, so it
        // does not matter how the overlap is split.
        const ScP3D fromA = a.position;
        const ScP3D fromB = b.position;
        game().CollisionPlayer();
        // 480 - 400 units shared out, each share rounded down; a slanted move may lose another
        // unit or so on the grid.
        const int pushed = GetRange3D(fromA, a.position) + GetRange3D(fromB, b.position);
        EXPECT_GE(pushed, 76) << seed;
        EXPECT_LE(pushed, 80) << seed;
    }
}

TEST_F(BallPlayTest, ADiveHoldsASlowBallAndParriesAFastOne) {
    // 255 is the last speed that is held. From 256 on the keeper stays in the plain dive and does
    // not get the ball.
    for (const auto& [speed, holds] : {std::pair{255, true}, {256, false}}) {
        play();
        CScPlayer& keeper = ours(kKeeperSlot);
        keeper.motion = MOTION_KEEPER_DIVE;
        ball().position = keeper.position + GetMovePos(90, pixels(10));
        ball().speed = speed;
        game().SetPlayerDiving(kUserTeam, kKeeperSlot, MOTION_KEEPER_DIVE_CAUGHT);
        EXPECT_EQ(keeper.motion, holds ? MOTION_KEEPER_DIVE_CAUGHT : MOTION_KEEPER_DIVE) << speed;
        EXPECT_EQ(game().m_possession.keeperHolds, holds) << speed;
    }
}

TEST_F(BallPlayTest, TheKeeperComesOutUnlessAMateOtherThanTheLastCoversHisGoal) {
    for (const auto& [coverer, penalty, rushes] :
         {std::tuple{10, false, true}, {9, false, false}, {kNobody, true, false}}) {
        play();
        const int side = game().team(kUserTeam).side;
        for (int slot = 1; slot < kPlayersOnPitch; ++slot) {
            // All field players are sent to the far goal, so the one placed below is the only
            // possible cover.
            ours(slot).position = attackedGoal(side);
        }
        const ScP3D goal = ownGoal(side);
        ball().position = {goal.x * 85 / 100, 0, 0};
        ball().holderTeam = kOpponentTeam;
        if (coverer != kNobody) {
            // At 92 percent of the way to the goal line he stands between the ball, at 85 percent,
            // and the goal. Slot 10 is not counted as cover there, slot 9 is.
            ours(coverer).position = {goal.x * 92 / 100, 0, 0};
        }
        game().m_restart.mode = penalty ? SET_PIECE_PENALTY : SET_PIECE_NONE;
        CScPlayer& keeper = ours(kKeeperSlot);
        bringToRest(keeper);
        // A full gauge, so that he cannot stay back for want of strength to sprint.
        keeper.sprintGauge = CScPlayer::kFullSprintGauge;
        keeper.position = goal;
        const ePosAreaType zone = CScGameState::GetPosArea(ball().position, side != 0);
        // Moving the ball out of the box would test another rule, so the zone is checked first.
        ASSERT_EQ(zone, AREA_OWN_BOX);
        game().AItoKeep(kUserTeam, kKeeperSlot, zone);
        EXPECT_EQ(keeper.motionMode, rushes ? MODE_FREE : MODE_STEADY) << coverer;
        EXPECT_EQ(keeper.busyCounter, rushes ? 0 : 3) << coverer;
    }
}

TEST_F(BallPlayTest, ADribbleNearATouchLineTurnsBackIntoThePitch) {
    struct Case {
        int y;
        int direction;
        eKeyAIType kind;
        int facing;
    };
    constexpr Case kCases[] = {
        {9100, 30, DRIBBLE_FREELY, 90},  // The nearer end of the arc that leads away.
        {-9100, 200, DRIBBLE_FREELY, 270}, {0, 30, DRIBBLE_FREELY, 30},  // Nothing in the way.
        {9100, 45, DRIBBLE_NEAR_KEY, 90},  // A steered dribble may bend 45 degrees at most,
        {9100, 0, DRIBBLE_NEAR_KEY, 0},    // and the user may take the ball straight out.
    };
    for (const Case& c : kCases) {
        play();
        // With no opponents there are no threats, and the touch line alone can bend the way.
        keepOnly(game(), kUserTeam, {});
        CScPlayer& dribbler = theirs(7);
        bringToRest(dribbler);
        dribbler.position = {0, c.y, 0};
        ball().init();
        ball().position = dribbler.position;
        // At y 9100 heading 0 leads straight out. From 30 the nearer end of the free arc is 90,
        // which is 60 away; a steered 45 may just reach it, while from 0 it would take 90 degrees,
        // so 0 is kept.
        game().SetPlayerDribbleCheck(kOpponentTeam, 7, c.direction, c.kind);
        EXPECT_EQ(dribbler.facing, c.facing) << c.y << " " << c.direction;
    }
}

TEST_F(BallPlayTest, AFastBallMayBounceOffButASlowOneIsTakenAlong) {
    // At 79 the ball is taken on without a trap; 80 is where the trapping motion begins.
    for (const auto& [speed, traps] : {std::pair{79, false}, {80, true}}) {
        play();
        CScPlayer& receiver = theirs(6);
        bringToRest(receiver);
        receiver.position = {0, 3000, 0};
        receiver.effective.technique = 400;
        ball().init();
        ball().position = receiver.position + GetMovePos(receiver.facing, pixels(8));
        ball().speed = speed;
        ball().verticalSpeed = 1;
        // The ball comes from the front, straight against the way he faces.
        ball().heading = Mod(receiver.facing + 180, 360);
        game().SetPlayerDribbleCheck(kOpponentTeam, 6, kNoHeading, DRIBBLE_FREELY);
        EXPECT_EQ(receiver.pendingMotion == MOTION_TRAP, traps) << speed;
        if (traps) {
            // A trap has to take speed off the ball, not just start the motion.
            EXPECT_LT(ball().speed, speed);
        }
    }
}

}  // namespace
