// What held keys make the user's footballer do.

#include "tests/hollin/match/match_fixture.h"

namespace {

// Drives the match through key presses and ticks, as a user would, and then reads the state of the
// game. A test sets up the match, places the ball with attackFrom, sends keys and steps until the
// expected event or a limit of ticks. Changes to setup are made before attackFrom, while changes
// to players come after it. Where chance plays a part, a test repeats over fixed seeds.
class ControlsTest : public MatchTest {
protected:
    /// Our slot 10 has the ball, and only their keeper is in his way.
    void attackFrom(ScP3D point, uint32_t seed = 1) {
        // Play comes first because it begins the match; emptying the opponents' field and handing
        // over the ball then change that new match.
        play(seed);
        removeFieldPlayers(kOpponentTeam);
        giveBall(kUserTeam, 10, point);
    }
};

TEST_F(ControlsTest, AHeldDirectionRunsAndThenSprintsWithTheBall) {
    attackFrom({3000, 2500, 0});
    match.keyDown(MC_KEY_RIGHT);
    match.tick(5);
    EXPECT_EQ(ours(10).motion, MOTION_RUN);
    match.tick(25);
    EXPECT_EQ(ours(10).motion, MOTION_SPRINT);
    EXPECT_GT(ours(10).position.x, 3000 + pixels(120));
    // The ball stays within 60 pixels of the runner, so he is dribbling it rather than having
    // kicked it away.
    EXPECT_LT(GetRange3D(ours(10).position, ball().position), pixels(60));
    EXPECT_LT(ours(10).sprintGauge, CScPlayer::kFullSprintGauge - 300);
}

TEST_F(ControlsTest, AReleasedDirectionActsOnForTheTimeOfTheOption) {
    for (const auto& [option, frames] : {std::pair{1, 15}, {2, 25}}) {
        attackFrom({3000, 2500, 0});
        game().m_input.aimHoldOption = option;
        match.press('9');
        // For the option of 15 frames the direction still acts 13 ticks after the press and is
        // gone after the 14th; the press itself takes up the remaining frame.
        match.tick(frames - 2);
        EXPECT_EQ(game().m_input.direction, 315);
        match.tick();
        EXPECT_EQ(game().m_input.direction, kNoHeading);
    }
}

TEST_F(ControlsTest, APassReachesATeamMateWhomTheUserTakesOver) {
    setup = support::myLeagueSetup(10);
    for (const GameType type : {GAME_EXHIBITION, GAME_MY_LEAGUE}) {
        setup.gameType = type;
        attackFrom({-5000, 3000, 0});
        // The team mate stands straight ahead, 3000 units along x and on the same y.
        ours(9).position = {-2000, 3000, 0};
        match.press(kPass);
        ASSERT_TRUE(match.tickUntil([&] { return ball().holder != 10; }, 40));
        EXPECT_EQ(ball().holderTeam, kUserTeam);
        const bool myLeague = type == GAME_MY_LEAGUE;
        // In My League the user stays with his own footballer in slot 10, whose completed pass is
        // counted; in an exhibition, control moves to whoever received the ball.
        EXPECT_EQ(game().m_user.player, myLeague ? 10 : ball().holder);
        EXPECT_EQ(game().m_created.passesCompleted, myLeague ? 1 : 0);
    }
}

TEST_F(ControlsTest, InMyLeagueTheActionKeysCallToATeamMate) {
    setup = support::myLeagueSetup(3);
    attackFrom({5000, 0, 0});
    // Slot 10 has the ball while the user plays slot 3, so the pass key asks for the ball instead
    // of playing it.
    match.keyDown(kPass);
    EXPECT_TRUE(match.tickUntil([&] { return game().m_possession.passReceiver == 3; }, 40));
}

TEST_F(ControlsTest, TheShotKeyChargesUpToSevenAndEachShotCountsOnce) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        attackFrom({13000, 2000, 0}, seed);
        ours(10).effective.kicking = 999;
        match.keyDown(kShot);
        match.tick(3);
        EXPECT_EQ(game().m_user.charge, 3);
        match.tick(6);
        // The charge grows by one a tick, so nine ticks would give 9 without the cap.
        EXPECT_EQ(game().m_user.charge, 7);
        match.keyUp(kShot);
        ASSERT_TRUE(match.tickUntil([&] { return game().m_shot.underWay(); }, 20)) << seed;
        // Each seed begins a new match, so the count must be exactly 1, neither missing nor
        // doubled while the shot flies.
        EXPECT_EQ(game().m_records[kUserTeam].shots, 1) << seed;
    }
}

TEST_F(ControlsTest, RunningAtTheKeeperAndShootingScoresNowAndThen) {
    int scored = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        attackFrom({9000, 1500, 0}, seed);
        match.keyDown(MC_KEY_RIGHT);
        match.tickUntil([&] { return ball().position.x > 14000; }, 60);
        match.keyUp(MC_KEY_RIGHT);
        match.press(kShot, 3);
        // The second condition requires that the goal is credited to the attacker; a goal counted
        // for someone else adds nothing.
        scored += match.tickUntilStage(STAGE_GOAL, 30) && ours(10).goals == 1;
    }
    // The seeds are fixed, so the count is repeatable. The band asks that such attacks neither
    // fail nor succeed nearly every time.
    EXPECT_THAT(scored, testing::AllOf(testing::Ge(2), testing::Le(18)));
}

TEST_F(ControlsTest, EachAcesSpecialShotFliesAfterItsCutIn) {
    for (int ace = 0; ace < kAceCount; ++ace) {
        SCOPED_TRACE(ace);
        setup.lineUp.user[10] = kFirstAceId + ace;
        attackFrom({9000, 0, 0});
        match.press(MC_KEY_STAR);
        EXPECT_TRUE(game().m_assets.cutIn.isLoaded());
        // The match clock must stand still during the cut-in, and its package must be released
        // once it is over.
        const int clock = game().m_clock.ticks;
        match.tick(11);
        EXPECT_EQ(game().m_clock.ticks, clock);
        EXPECT_FALSE(game().m_assets.cutIn.isLoaded());
        // The kinds of special ball follow the order of the aces' ids, so the loop index serves
        // for both.
        EXPECT_TRUE(match.tickUntil([&] { return ball().specialKind == ace; }, 15));
        EXPECT_TRUE(match.tickUntil([&] { return ball().specialTimer == 0; }, 30));
    }
}

TEST_F(ControlsTest, ALaterAceHasNoSpecialShotToHoldTheBallWith) {
    // This id is the first one past the range that the test above walks through.
    setup.lineUp.user[10] = kFirstAceId + kAceCount;
    attackFrom({9000, 0, 0});
    match.press(MC_KEY_STAR);
    EXPECT_EQ(game().m_cutIn.countdown, 0);
    match.tick(20);
    EXPECT_FALSE(game().m_possession.keeperHolds);
}

TEST_F(ControlsTest, AFreeKickGoesWhereItWasAimed) {
    play();
    // The restart names the team, the kicker's slot and the spot, and is filled in before the
    // stage changes so that the stage can place the kicker.
    game().m_restart = {kUserTeam, 6, {}};
    game().ChangeStage(STAGE_FREEKICK);
    ASSERT_TRUE(match.tickUntilStage(STAGE_PLAY, 26));
    match.tick();
    match.press(MC_KEY_DOWN, 4);
    EXPECT_EQ(ours(6).facing, 330);
    // Aiming turns him but leaves him 384 units, or 12 pixels, behind the ball on the centre spot.
    EXPECT_EQ(ours(6).position, ScP3D(-384, 0, 0));
    match.press(kShot, 3);
    ASSERT_TRUE(match.tickUntil([&] { return ball().speed > 0; }, 15));
    // The kick may stray up to 20 degrees from his aim.
    EXPECT_NEAR(ball().heading, 330, 20);
}

}  // namespace
