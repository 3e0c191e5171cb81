// Fouls, cards, and who is credited with a goal.

#include "tests/hollin/match/match_fixture.h"

namespace {

// The helpers set up the facts and call the rule directly, FoulCheck or RecGoal, so no collision
// or shot has to be played out first.
class FoulsTest : public MatchTest {
protected:
    /// A full-blooded slide from behind, by their slot 3 on our slot 10.
    void hackDown(ScP3D place) {
        giveBall(kUserTeam, 10, place);
        // giveBall has just turned our man to his attacking heading. Sharing that heading is what
        // makes the slide come from behind, so this must follow it.
        theirs(3).facing = ours(10).facing;
        theirs(3).slideMarker = CScPlayer::kSliding;
        game().FoulCheck(kOpponentTeam, 3, 10, 100);
    }

    std::vector<eGameStateType> stagesUntilPlay() {
        std::vector<eGameStateType> stages{stage()};
        while (stage() != STAGE_PLAY && stages.size() < 9) {
            // A stage that outlasts 30 ticks is listed again, and the list stops at 9 entries, so
            // a match that never returns to open play still ends the loop.
            match.tickUntil([&] { return stage() != stages.back(); }, 30);
            stages.push_back(stage());
        }
        return stages;
    }

    void goalBy(int team, std::initializer_list<int> touches) {
        // Clearing the logs leaves only the listed touches. The last slot scores and the one
        // before has the assist: {9, 10} is a goal by 10 from 9.
        game().m_touches = {};
        for (const int slot : touches) {
            game().SetTouchLog(team, slot, true);
        }
        game().RecGoal(team, 0);
    }
};

TEST_F(FoulsTest, AFoulInTheBoxIsAPenaltyThatTheUserScores) {
    play();
    hackDown({15000, 5000, 0});
    EXPECT_EQ(game().m_records[kOpponentTeam].fouls, 1);
    EXPECT_THAT(stagesUntilPlay(), testing::Contains(STAGE_PENALTYKICK));
    EXPECT_EQ(ball().position, ScP3D(16896, 0, 0));

    match.press(kPass, 3);
    match.tick(10);
    EXPECT_TRUE(game().m_restart.waiting);
    // Taking the keeper off keeps a save from spoiling the wait for the goal.
    theirs(kKeeperSlot).sentOff = true;
    match.press(MC_KEY_DOWN);
    match.press(kShot, 2);
    ASSERT_TRUE(match.tickUntilStage(STAGE_GOAL, 40));
    EXPECT_GT(ball().position.y, pixels(15));
}

TEST_F(FoulsTest, OnlyASlideOrAChargeOnAHoldingKeeperIsAFoul) {
    play();
    game().FoulCheck(kOpponentTeam, 3, 10, 50);
    game().FoulCheck(kOpponentTeam, 3, kKeeperSlot, 50);
    EXPECT_EQ(stage(), STAGE_PLAY);
    // The same opponent, still not sliding, commits a foul as soon as the keeper holds the ball.
    game().SetPlayerCatch(kUserTeam, kKeeperSlot);
    game().FoulCheck(kOpponentTeam, 3, kKeeperSlot, 0);
    EXPECT_EQ(stage(), STAGE_FOUL);
    EXPECT_TRUE(game().m_cards.yellow || game().m_cards.red);
    EXPECT_FALSE(game().m_possession.keeperHolds);
}

TEST_F(FoulsTest, ASecondYellowSendsOffAnyoneButAKeeper) {
    play();
    for (const int slot : {0, 0, 4, 4}) {
        game().RecYellow(kOpponentTeam, slot);
    }
    game().ChangeStage(STAGE_FOUL);
    // Both yellows are recorded by now, but he stays on until the stages that follow have run.
    EXPECT_FALSE(theirs(4).sentOff);
    EXPECT_THAT(stagesUntilPlay(), testing::ElementsAre(STAGE_FOUL, STAGE_YELLOWCARD, STAGE_REDCARD,
                                                        STAGE_FREEKICK, STAGE_PLAY));
    EXPECT_TRUE(theirs(4).sentOff);
    EXPECT_FALSE(theirs(kKeeperSlot).sentOff);
    EXPECT_EQ(game().m_records[kOpponentTeam].redCards, 1);
}

TEST_F(FoulsTest, FiveRedCardsForfeitTheMatch) {
    play();
    setScore(0, 2);
    game().m_records[kOpponentTeam].redCards = 5;
    hackDown({});
    stagesUntilPlay();
    EXPECT_TRUE(match.tickUntilStage(STAGE_PERIOD_END, 10));
    EXPECT_TRUE(game().isDecided());
    // We were two goals down, yet the forfeit leaves us three ahead.
    EXPECT_EQ(game().userLead(), 3);
}

TEST_F(FoulsTest, OldAndInterruptedTouchesEarnNothing) {
    play();
    const TouchLog& log = game().m_touches[kUserTeam];
    game().SetTouchLog(kUserTeam, 4, false);
    for (int touch = 0; touch < 16; ++touch) {
        game().SetTouchLog(kUserTeam, 9, false);
    }
    EXPECT_EQ(log.previous, 4);
    // The 16 touches before this one come from the same man and keep slot 4 as the previous
    // toucher; the 17th makes him too old.
    game().SetTouchLog(kUserTeam, 9, false);
    EXPECT_EQ(log.previous, kNobody);

    game().SetTouchLog(kUserTeam, 7, false);
    for (int touch = 1; touch <= 4; ++touch) {
        game().SetTouchLog(kOpponentTeam, 2, false);
        // Three touches by the other side leave our last toucher in place, and the fourth removes
        // him.
        EXPECT_EQ(log.last, touch < 4 ? 7 : kNobody);
    }
    game().SetTouchLog(kOpponentTeam, 2, true);
    EXPECT_EQ(log.previous, kNobody);
}

TEST_F(FoulsTest, TheCreatedPlayerIsCreditedWithAComeback) {
    setup = support::myLeagueSetup(9);
    play();
    game().SetTouchLog(kUserTeam, 9, true);
    game().RecGoal(kOpponentTeam, 9);
    // The score runs 0-1 by his own goal, 1-1 from his assist and 2-1 by his goal, which completes
    // the comeback.
    goalBy(kUserTeam, {9, 10});
    goalBy(kUserTeam, {9});
    endPeriod(PERIOD_SECOND_HALF);
    selectUntilOver();

    const MatchFigures& figures = CSStatic::SGameReturnMy;
    EXPECT_EQ(figures.ownGoals, 1);
    EXPECT_EQ(figures.assists, 1);
    EXPECT_EQ(figures.goals, 1);
    EXPECT_TRUE(figures.scoredGoAhead && figures.completedComeback);
}

TEST_F(FoulsTest, AGoalWithoutAToucherIsNotThatOfACreatedPlayerOnTheBench) {
    setup = support::myLeagueSetup(kCreatedPlayerSlot);
    play();
    goalBy(kUserTeam, {});
    goalBy(kUserTeam, {5});
    goalBy(kOpponentTeam, {});
    const CreatedPlayerRecord& record = game().m_created;
    // Two of these goals have no toucher at all, and that must not be taken for the created
    // player's slot.
    EXPECT_EQ(record.goals + record.assists + record.ownGoals, 0);
}

}  // namespace
