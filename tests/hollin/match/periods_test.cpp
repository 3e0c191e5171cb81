// Added time, what follows a period, and the shoot-out.

#include "tests/hollin/match/match_fixture.h"

namespace {

// Puts a match at a chosen moment by writing its clock, score or counters, then checks whether the
// period, the match or the shoot-out ends there. The shoot-out tests go through startShootOut(),
// which sets the tie-break rule before play() starts the match. kicksUntilDecided() then records a
// result, looks whether the stage has changed, and sets up the next kick if it has not.
class PeriodsTest : public MatchTest {
protected:
    void startShootOut() {
        setup.tieBreak = TIE_BREAK_SHOOT_OUT;
        play();
        endPeriod(PERIOD_SECOND_EXTRA);
        ASSERT_TRUE(match.tickUntilStage(STAGE_PSO, 30));
    }

    /// How many of the kicks ('x' scores) are taken before the shoot-out ends; 0 when it goes on.
    int kicksUntilDecided(const std::string& kicks) {
        startShootOut();
        for (size_t taken = 1; taken <= kicks.size(); ++taken) {
            game().SetPSOResult(kicks[taken - 1] == 'x');
            if (stage() != STAGE_PSO) {
                return static_cast<int>(taken);
            }
            game().SetPSO();
        }
        return 0;
    }
};

TEST_F(PeriodsTest, TheWhistleWaitsWhileTheBallIsDangerous) {
    constexpr int kBox = 20000;
    constexpr int kMiddle = 1000;
    struct Case {
        int period, second, ballX;
        bool shot, due;
    };
    // The first half is 2700 seconds long. The whistle may wait 40 seconds more with the ball at
    // -20000, 60 in the middle, 80 at 20000 and 120 with a shot at goal. The limit itself still
    // waits: 2740 is not due, 2741 is.
    const Case cases[] = {{0, 2740, -kBox, false, false},   {0, 2741, -kBox, false, true},
                          {0, 2760, kMiddle, false, false}, {0, 2761, kMiddle, false, true},
                          {0, 2780, kBox, false, false},    {0, 2781, kBox, false, true},
                          {0, 2820, kBox, true, false},     {0, 2821, kBox, true, true},
                          {1, 2940, kBox, false, false},    {1, 2941, kBox, false, true},
                          {2, 960, kBox, false, false},     {2, 961, kBox, false, true},
                          {3, 1060, kBox, false, false},    {3, 1061, kBox, false, true}};
    // Clock ticks are lengthFactor * seconds / 5, so at factor 5 the seconds of the table can be
    // written straight into the clock.
    setup.lengthFactor = 5;
    play();
    for (const Case& c : cases) {
        // The counter starts at the opposite of what is expected. A due whistle must move it from
        // 0 to 1, and one that is not due must bring 5 back to 0.
        game().m_clock = {c.period, c.second, c.due ? 0 : 5};
        ball().position.x = c.ballX;
        game().m_shot.target.x = c.shot ? kGoalLineX : 0;
        checkEndOfPeriod(game());
        EXPECT_EQ(game().m_clock.finalWhistle, c.due ? 1 : 0) << c.period << " " << c.second;
    }
}

TEST_F(PeriodsTest, AGoalInAddedTimeIsCelebratedAndTheWhistleWaitsForPlayAgain) {
    play();
    // 100 seconds over, three times as many in the first half: due wherever the ball is.
    game().m_clock.ticks = CSStatic::SGameDataSet.lengthFactor * 2800 / 5;
    game().m_clock.finalWhistle = 5;
    scoreFor(kUserTeam);
    ASSERT_EQ(stage(), STAGE_GOAL);
    ASSERT_TRUE(match.tickUntilStage(STAGE_KICKOFF, 110));
    EXPECT_EQ(game().m_clock.period, PERIOD_FIRST_HALF);
    EXPECT_EQ(game().m_clock.finalWhistle, 0);

    match.press(kPass);
    ASSERT_EQ(stage(), STAGE_PLAY);
    // The first frame of play starts the counter, which each further step moves on.
    EXPECT_EQ(game().m_clock.finalWhistle, 2);
    // Pins the whistle to the ninth tick: eight must pass without it, and one more must bring it.
    EXPECT_FALSE(match.tickUntilStage(STAGE_PERIOD_END, 8));
    EXPECT_TRUE(match.tickUntilStage(STAGE_PERIOD_END, 1));
    EXPECT_EQ(goals(kUserTeam), 1);
}

TEST_F(PeriodsTest, TheTieBreakRuleSaysWhenAMatchIsDecided) {
    play();
    // By period, for a level score and then for a lead.
    const std::pair<TieBreakRule, std::string> rules[] = {{TIE_BREAK_NONE, "01111 01111"},
                                                          {TIE_BREAK_EXTRA_TIME, "00011 01011"},
                                                          {TIE_BREAK_SHOOT_OUT, "00001 01011"}};
    // Each digit is one period, from the first half to the shoot-out. With extra time a lead gives
    // 01011: decided after the second half, not after the first extra period, since the second is
    // still to come, and decided again after that one.
    for (const auto& [rule, expected] : rules) {
        CSStatic::SGameDataSet.tieBreak = rule;
        std::string decided;
        for (const int lead : {0, 1}) {
            setScore(lead, 0);
            // `period` is a reference, so the loop moves the match's own clock on, and isDecided()
            // sees each period in turn.
            for (int& period = game().m_clock.period = 0; period <= PERIOD_SHOOT_OUT; ++period) {
                decided += game().isDecided() ? '1' : '0';
            }
            decided += lead == 0 ? " " : "";
        }
        EXPECT_EQ(decided, expected);
    }
}

TEST_F(PeriodsTest, TheSecondHalfBeginsOnlyFromTheLastItemWithEndsChanged) {
    play();
    game().m_clock.finalWhistle = 1;
    sendBallTo({0, kTouchLineY + 1, 0}, kUserTeam);
    ASSERT_EQ(stage(), STAGE_PERIOD_END);
    ASSERT_TRUE(match.tickUntilStage(STAGE_PERIOD_RESULT, 30));
    match.tick(3);
    match.press(MC_KEY_LEFT);
    match.press(kPass);
    ASSERT_EQ(stage(), STAGE_PERIOD_RESULT);
    match.press(MC_KEY_RIGHT);
    match.press(kPass);
    EXPECT_EQ(stage(), STAGE_KICKOFF);
    EXPECT_EQ(game().m_clock.period, PERIOD_SECOND_HALF);
    EXPECT_EQ(ball().holderTeam, kOpponentTeam);
    EXPECT_GT(ours(kKeeperSlot).position.x, 0);
}

TEST_F(PeriodsTest, AnOffsidePositionDoesNotOutlastTheKickOff) {
    play();
    ours(9).position.x = kGoalLineX;
    giveBall(kUserTeam, 5, {});
    giveBall(kUserTeam, 5, {});
    // Without a recorded offside position the test would pass even if InitPeriod() cleared
    // nothing.
    ASSERT_TRUE(game().m_offside.beyond[9]);
    game().InitPeriod(kUserTeam);
    game().SetOffside(kUserTeam, 9);
    EXPECT_EQ(stage(), STAGE_PLAY);
}

TEST_F(PeriodsTest, TheShootOutEndsWhenOneTeamCannotCatchUp) {
    // The user's team kicks first. After six kicks it leads 3-0 and the others have two left;
    // after five they still had three and could draw level.
    EXPECT_EQ(kicksUntilDecided("x-x-x-x-"), 6);
    EXPECT_EQ(kicksUntilDecided("-x-x-x-x"), 6);
    EXPECT_EQ(kicksUntilDecided("xxxxxx-x-x"), 9);
    // It is 5-5 after ten kicks, then both miss and both score. The fifteenth makes it 7-6, but
    // the others still have their reply, so the sixteenth decides.
    EXPECT_EQ(kicksUntilDecided("xxxxxxxxxx--xxx-"), 16);
    EXPECT_EQ(goals(kUserTeam), 7);
    // Ten results are kept, here those of kicks 7 to 16.
    EXPECT_THAT(game().m_shootOut.results, testing::ElementsAre(1, 1, 1, 1, 0, 0, 1, 1, 1, 0));
    EXPECT_TRUE(game().isDecided());
}

TEST_F(PeriodsTest, KickersComeFromTheFrontAndSkipThoseSentOff) {
    startShootOut();
    ours(9).sentOff = true;
    std::vector<int> kickers;
    for (int round = 0; round < 11; ++round) {
        kickers.push_back(game().m_restart.player);
        EXPECT_EQ(game().m_user.player, kickers.back());
        // No result is recorded between the kicks, so nothing gets decided and the order can run
        // past its end, back to slot 10. The first call passes to the opponents' kick, where the
        // user has the keeper.
        game().SetPSO();
        EXPECT_EQ(game().m_user.player, kKeeperSlot);
        game().SetPSO();
    }
    EXPECT_THAT(kickers, testing::ElementsAre(10, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10));
}

TEST_F(PeriodsTest, AKickThatStaysInPlayIsAMissAndNothingIsAFoul) {
    startShootOut();
    ours(10).slideMarker = CScPlayer::kSliding;
    game().FoulCheck(kUserTeam, 10, kKeeperSlot, 50);
    game().Force(kUserTeam, 10, 90, 600, 0, 0);
    match.tick(10);
    EXPECT_EQ(game().m_restart.mode, SET_PIECE_NONE);
    match.tick();
    EXPECT_EQ(game().m_restart.mode, SET_PIECE_DECIDED);
    EXPECT_FALSE(game().m_shootOut.scored);
    match.tick(29);
    EXPECT_EQ(game().m_shootOut.kick, 1);
}

}  // namespace
