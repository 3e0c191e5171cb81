/*
 * Checks how footballers are exchanged during a match: by the user's plan, by the computer's
 * choice, through exhaustion, or by swapping two on the pitch. Each test starts a match, then sets
 * up the settings, stamina, cards or clock that the exchange reads. It then calls the exchange
 * directly or ticks on to the next restart. The slot stands for the place and the id for the man
 * in it, so most checks compare the id in a slot before and after.
 */
#include "hollin/gamesys/shared/protocol.h"
#include "tests/hollin/match/match_fixture.h"

namespace {

class SubstitutionsTest : public MatchTest {
protected:
    int idAt(int team, int slot) { return game().team(team).playerIds[slot]; }
};

TEST_F(SubstitutionsTest, TheUsersPlanIsCarriedOutAtTheNextRestartAndPlayGoesOn) {
    play();
    // The second pair names the bench slot first. It is carried out all the same and recorded the
    // other way round, with 10 as the one who goes off.
    settings.m_recorded = {{{4, 12}, {17, 10}}};
    // In open play the plan must wait, so slot 4 still has his old id after five ticks.
    match.tick(5);
    EXPECT_EQ(idAt(kUserTeam, 4), 4);
    sendBallTo({0, 9900, 0}, kUserTeam);
    ASSERT_TRUE(match.tickUntilStage(STAGE_PLAY, 26));
    EXPECT_EQ(idAt(kUserTeam, 4), 12);
    EXPECT_EQ(idAt(kUserTeam, 10), 17);
    EXPECT_EQ(game().m_substitutions.planned[kUserTeam][1].first, 10);
    // On the bench he counted as a keeper, and so as badly out of position.
    EXPECT_EQ(ours(10).effective.speed, ours(10).base.speed * 108 / 100);

    EXPECT_GT(game().m_freeze, 0);
    EXPECT_TRUE(match.tickUntil([&] { return game().m_clock.ticks > 20; }, 300));
    // A plan already carried out must not run again, since exchanging 4 and 12 a second time would
    // bring the first man back.
    game().SetChangePlayer();
    EXPECT_EQ(idAt(kUserTeam, 4), 12);
}

TEST_F(SubstitutionsTest, NobodyIsReplacedWhileHeIsBeingSentOff) {
    for (const int team : {kUserTeam, kOpponentTeam}) {
        play();
        settings.m_recorded = {{{4, 12}, {5, 13}}};
        // The user's side follows the recorded plan while the opponent's is driven by fatigue, so
        // both sides get the same two candidates, 4 and 5.
        theirs(4).stamina = theirs(5).stamina = 0;
        game().RecRed(team, 4);
        game().SetChangePlayer();
        EXPECT_EQ(idAt(team, 4), setup.lineUp[team][4]);
        EXPECT_NE(idAt(team, 5), setup.lineUp[team][5]);
        // The skipped change leaves no gap: slot 5 takes the first entry and the second stays
        // empty.
        EXPECT_EQ(game().m_substitutions.planned[team][0].first, 5);
        EXPECT_EQ(game().m_substitutions.planned[team][1].first, kNobody);
    }
}

TEST_F(SubstitutionsTest, TheComputerReplacesByFatigueMinuteAndChangesLeft) {
    struct Case {
        int stamina, left, minute, specialShots;
        bool replaced;
    };
    // The rows sit on either side of the limits. With three changes left a stamina of 79999 is
    // enough in minute 30 but not in 29, and 144000 is too much even in minute 80. The last two
    // rows differ just in the special shots, which keep him on.
    const Case cases[] = {
        {79999, 3, 30, 0, true},  {79999, 3, 29, 0, false},  {79999, 2, 30, 0, false},
        {143999, 3, 50, 0, true}, {144000, 3, 80, 0, false}, {87999, 2, 70, 0, true},
        {47999, 2, 20, 0, true},  {31999, 1, 0, 0, true},    {31999, 1, 0, 4, false}};
    for (const Case& c : cases) {
        start();
        theirs(2).stamina = c.stamina;
        theirs(2).specialShots = c.specialShots;
        game().m_substitutions.left[kOpponentTeam] = c.left;
        game().m_clock.ticks = 48 * c.minute;
        game().CheckAIReplace(kOpponentTeam);
        // The opponent's slot 2 starts with id 22. The loop variable must stay a reference, as its
        // address gives the number of the failing row.
        EXPECT_EQ(idAt(kOpponentTeam, 2) != 22, c.replaced) << &c - cases;
        EXPECT_EQ(theirs(2).naturalLine, LINE_DEFENCE);
        EXPECT_EQ(game().m_substitutions.left[kOpponentTeam], c.left - c.replaced);
    }
}

TEST_F(SubstitutionsTest, ASpentCreatedPlayerIsTakenOffForGood) {
    setup = support::myLeagueSetup(9);
    play();
    ours(9).stamina = 1000;
    game().SetChangePlayer();
    // The created player moves to whichever bench slot his replacement came from, so the checks
    // below follow that slot instead of 9.
    const int bench = game().m_substitutions.planned[kUserTeam][0].second;
    ASSERT_GE(bench, kPlayersOnPitch);
    EXPECT_EQ(game().m_user.player, kNobody);
    EXPECT_EQ(game().m_substitutions.fatigueMessageTimer, 50);
    EXPECT_EQ(CScProtocol::instance().m_preMatch.lineUp.user[bench], kCreatedPlayerId);
    EXPECT_TRUE(settings.m_substitutedOff[bench]);
    EXPECT_FALSE(ours(bench).available);
}

TEST_F(SubstitutionsTest, SwappedPlayersKeepTheirBallTheirTouchesAndTheirCard) {
    play();
    giveBall(kUserTeam, 3, {});
    game().SetTouchLog(kUserTeam, 8, true);
    game().RecRed(kUserTeam, 8);
    settings.m_lineUpResult = setup.lineUp.user;
    std::swap(settings.m_lineUpResult[3], settings.m_lineUpResult[8]);
    // The exchange of 5 and 14 involves the bench, so it is ignored here and slot 5 keeps its id.
    std::swap(settings.m_lineUpResult[5], settings.m_lineUpResult[14]);
    game().SetSwapPlayer();
    EXPECT_EQ(idAt(kUserTeam, 3), 8);
    EXPECT_EQ(idAt(kUserTeam, 5), 5);
    // Holder, last touch and pending card are kept as slot numbers, so they have to move with the
    // men: 3 becomes 8 and 8 becomes 3.
    EXPECT_EQ(ball().holder, 8);
    EXPECT_EQ(game().m_touches[kUserTeam].last, 3);
    EXPECT_EQ(game().m_cards.pendingSentOff, 3);
}

}  // namespace
