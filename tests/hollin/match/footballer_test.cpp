// One footballer's own rules, and who of each team the step sends after the ball.

#include "tests/hollin/match/match_fixture.h"

namespace {

using FootballerTest = MatchTest;

TEST(FootballerRulesTest, ALockedPlayerTakesNoRequestToStandRunOrSprint) {
    CScPlayer player;
    player.motionMode = MODE_LOCKED;
    player.busyCounter = 3;
    for (const eMotionType plain : {MOTION_STAND, MOTION_RUN, MOTION_SPRINT}) {
        // The request is dropped whole: neither its mode nor its 9 replaces what the lock has set.
        player.SetMotion(plain, MODE_FREE, 9);
        EXPECT_EQ(player.pendingMotion, MOTION_NONE);
        EXPECT_EQ(player.motionMode, MODE_LOCKED);
        EXPECT_EQ(player.busyCounter, 3);
    }
    // A slide gets through the lock, and SetMotion also sets the slide's marker and its cooldown
    // of 20.
    player.SetMotion(MOTION_SLIDE, MODE_LOCKED, 5);
    EXPECT_EQ(player.pendingMotion, MOTION_SLIDE);
    EXPECT_EQ(player.busyCounter, 5);
    EXPECT_EQ(player.slideMarker, CScPlayer::kSliding);
    EXPECT_EQ(player.slideCooldown, 20);
    EXPECT_EQ(player.handsRelease, RELEASE_FROM_HANDS);
}

TEST(FootballerRulesTest, HeStopsWithinTwoPixelsAndRunsFromThree) {
    // 95 units are still two whole pixels; 96 are three.
    for (const auto& [away, pending] : {std::pair{95, MOTION_NONE}, {96, MOTION_RUN}}) {
        CScPlayer player;
        // A pixel is 32 units, so 95 / 32 = 2 and 96 / 32 = 3. He turns towards the target in both
        // cases, even when he does not run.
        player.TraceTarget({away, 0, 0}, MODE_FREE, 4);
        EXPECT_EQ(player.facing, 270) << away;
        EXPECT_EQ(player.pendingMotion, pending) << away;
    }
}

TEST(FootballerRulesTest, StaminaSetsTheShareOfHisSpeed) {
    CScPlayer player;
    // The share jumps at multiples of 16000: a single unit lifts it from 60 to 73 at the first and
    // from 97 to 100 at the last.
    for (const auto& [stamina, percent] :
         {std::pair{15999, 60}, {16000, 73}, {31999, 80}, {47999, 92}, {63999, 97}, {64000, 100}}) {
        player.stamina = stamina;
        EXPECT_EQ(player.GetHPMov100(), percent) << stamina;
    }
}

TEST(FootballerRulesTest, StepsAlongOneAxisCountOneMore) {
    CScPlayer player;
    player.baseSpeed = 150;
    // The count is distance over speed plus one: 3000 / 150 + 1 = 21 and 4500 / 150 + 1 = 31,
    // whatever the sign. No distance gives 0, not 1.
    EXPECT_EQ(player.GetMoveFrameFr({}), 0);
    EXPECT_EQ(player.GetMoveFrameFr({3000, 0, 0}), 21);
    EXPECT_EQ(player.GetMoveFrameFr({0, -4500, 0}), 31);
}

TEST(FootballerRulesTest, CareerYearsHelpOrHinderEachSide) {
    // Base 500 everywhere and no balance: one side's gain is worked by hand from the rules.
    struct Case {
        GameType type;
        int year;
        int ace;
        PerTeam<int> kicking;
        PerTeam<int> stamina;
    };
    // In each pair the user's side comes first. Year 1 favours it, 540 against 460, while year 4
    // favours the opponents, 494 against 518. The created ace has the same figures on both sides.
    constexpr Case kCases[] = {
        {GAME_MY_LEAGUE, 1, ACE_NONE, {540, 460}, {526, 474}},
        {GAME_MY_LEAGUE, 4, ACE_NONE, {494, 518}, {496, 512}},
        {GAME_MY_LEAGUE, 1, ACE_CREATED, {663, 663}, {783, 783}},
        {GAME_SEASON, 2, ACE_NONE, {539, 521}, {539, 521}},
        {GAME_SEASON, 4, ACE_NONE, {508, 562}, {508, 562}},
    };
    // SGameDataSet is static and outlives the test, so it is put back below. The checks are
    // EXPECTs, which do not return early, so the restore is reached after a failure too.
    const MatchSetup saved = CSStatic::SGameDataSet;
    CSStatic::m_sBalTbl.fill(100);
    for (const Case& c : kCases) {
        CSStatic::SGameDataSet.gameType = c.type;
        CSStatic::SGameDataSet.created.myLeagueYear = c.year;
        CSStatic::SGameDataSet.seasonYear = c.year;
        for (const int team : {kUserTeam, kOpponentTeam}) {
            CScPlayer player;
            player.base = {500, 500, 500, 500};
            player.naturalLine = player.place.line = LINE_MIDFIELD;
            player.aceKind = c.ace;
            player.SetPlayerSA(team);
            EXPECT_EQ(player.effective.kicking, c.kicking[team]) << c.type << c.year << team;
            EXPECT_EQ(player.duelStrength, c.kicking[team]) << c.type << c.year << team;
            EXPECT_EQ(player.effective.stamina, c.stamina[team]) << c.type << c.year << team;
        }
    }
    CSStatic::SGameDataSet = saved;
}

TEST_F(FootballerTest, ABallIsReachedUpTo351UnitsFromWhereHeMeetsIt) {
    play();
    CScPlayerImg& images = CScGameState::playerImages();
    CScPlayer& player = ours(5);
    struct Case {
        int away;
        int deflecting;
        int contact;
    };
    // 352 units are 11 whole pixels and already out of reach. With a deflection countdown running
    // he still reaches the ball at 351, but the contact is reported as deflected.
    for (const Case& c :
         {Case{351, 0, MOTION_STAND}, {352, 0, CONTACT_NONE}, {351, 1, CONTACT_DEFLECTED}}) {
        player.ForceMotion(&images, MOTION_STAND);
        player.position = {};
        ball().init();
        ball().position = {0, c.away, 0};
        ball().deflectionCountdown = c.deflecting;
        EXPECT_EQ(player.Update(&images, &ball(), true, true, false), c.contact) << c.away;
    }
}

TEST_F(FootballerTest, SprintingCostsStaminaByLineAndTheGaugeUnlessTheStarRunsFree) {
    play();
    CScPlayerImg& images = CScGameState::playerImages();
    CScPlayer& player = ours(9);
    const int lengthFactor = CSStatic::SGameDataSet.lengthFactor;
    struct Case {
        GameType type;
        int ace;
        bool hasBall;
        int cost;  ///< Before dividing by the match's length.
        int gaugeDrop;
    };
    // Integer division makes the costs 430 - 10 = 420 and 400 - 13 = 387. The created player's
    // gauge stays at 3000 without the ball and drops by 22 when he has it.
    for (const Case& c : {Case{GAME_EXHIBITION, ACE_NONE, false, 430 - 550 / 55, 22},
                          {GAME_MY_LEAGUE, ACE_CREATED, false, 400 - 550 / 40, 0},
                          {GAME_MY_LEAGUE, ACE_CREATED, true, 400 - 550 / 40, 22}}) {
        CSStatic::SGameDataSet.gameType = c.type;
        player.aceKind = c.ace;
        player.place.line = LINE_ATTACK;
        player.base.stamina = 550;
        player.ForceMotion(&images, MOTION_SPRINT);
        player.stamina = 90000;
        player.sprintGauge = 3000;
        player.Update(&images, &ball(), false, true, c.hasBall);
        EXPECT_EQ(player.stamina, 90000 - c.cost / lengthFactor) << c.type << c.hasBall;
        EXPECT_EQ(player.sprintGauge, 3000 - c.gaugeDrop) << c.type << c.hasBall;
    }
    CSStatic::SGameDataSet.gameType = GAME_EXHIBITION;
}

// The tests place men and ball by hand and then call CheckValue, which works out each team's
// chaser and his distance, the user's footballer and the offside lines. After moving anyone it has
// to be called again before the answers are read.
class BallAssessmentTest : public MatchTest {
protected:
    int nearest(int team) { return game().team(team).nearest; }
};

TEST_F(BallAssessmentTest, AHighBallIsChasedWhereItLands) {
    // At 50 pixels the landing point counts, with slot 4 only 300 units from it and slot 3 about
    // 11000. At 40 the ball itself counts, 1000 from slot 3.
    for (const auto& [height, chaser] : {std::pair{50, 4}, {40, 3}}) {
        clearMiddle();
        ours(3).position = {1000, 0, 0};
        ours(4).position = {12000, 0, 0};
        ball().position = {0, 0, pixels(height)};
        ball().forecast.apex = 60;
        ball().forecast.landing = {12000, 300, 0};
        game().CheckValue();
        EXPECT_EQ(nearest(kUserTeam), chaser) << height;
        EXPECT_EQ(game().m_user.player, chaser) << height;
    }
}

TEST_F(BallAssessmentTest, ALevelTieGoesToTheHigherSlot) {
    clearMiddle();
    ours(3).position = {0, 2000, 0};
    ours(7).position = {0, -2000, 0};
    // Both stand exactly 2000 from the ball, so the answer rests on how CheckValue treats an equal
    // distance.
    game().CheckValue();
    EXPECT_EQ(nearest(kUserTeam), 7);
    EXPECT_EQ(game().team(kUserTeam).nearestDistance, 2000);
}

TEST_F(BallAssessmentTest, AKeeperBeatenToTheBallLeavesItToHisBestFieldPlayer) {
    clearMiddle();
    theirs(kKeeperSlot).position = {1000, 0, 0};
    theirs(6).position = {3000, 0, 0};
    // At 500 he beats the keeper's 1000, so the keeper is passed over and slot 6 counts, though
    // three times as far off.
    ours(8).position = {-500, 0, 0};
    game().CheckValue();
    EXPECT_EQ(nearest(kOpponentTeam), 6);
    EXPECT_EQ(game().team(kOpponentTeam).nearestDistance, 3000);

    ours(8).position = {-1500, 0, 0};
    theirs(kKeeperSlot).position = {1400, 0, 0};
    game().CheckValue();
    EXPECT_EQ(nearest(kOpponentTeam), kKeeperSlot);
}

TEST_F(BallAssessmentTest, AKeeperStaysHomeWhileTheOtherSideWaitsToRestart) {
    clearMiddle();
    ours(kKeeperSlot).position = {500, 0, 0};
    ours(2).position = {0, 4000, 0};
    game().CheckValue();
    EXPECT_EQ(game().m_user.player, kKeeperSlot);

    ball().holderTeam = kOpponentTeam;
    // The keeper is still nearest at 500, but with the ball theirs and a restart pending the
    // choice falls on slot 2 at 4000.
    game().m_restart.waiting = true;
    game().CheckValue();
    EXPECT_EQ(nearest(kUserTeam), 2);
    EXPECT_EQ(game().m_user.player, 2);
}

TEST_F(BallAssessmentTest, OffsideLinesStartBesideTheBallAndFollowTheLastFieldPlayer) {
    clearMiddle();
    ball().position = {1000, 0, 0};
    // Ours attack +x now, so their line is their deepest man towards -x, and ours the reverse.
    ASSERT_EQ(game().team(kUserTeam).side, 1);
    game().CheckValue();
    // Everyone stands at 18000 towards the goal he attacks, so nobody is behind the ball and each
    // line stays close beside it.
    EXPECT_EQ(game().m_offside.line[kUserTeam], 1225);
    EXPECT_EQ(game().m_offside.line[kOpponentTeam], 1223);

    ours(4).position = {-6000, 0, 0};
    ours(4).sentOff = true;
    // The keeper stands deeper than slot 5 and still does not set the line; slot 5's 4000 does.
    theirs(kKeeperSlot).position = {9000, 0, 0};
    theirs(5).position = {4000, 0, 0};
    game().CheckValue();
    EXPECT_EQ(game().m_offside.line[kUserTeam], -6000);
    EXPECT_EQ(game().m_offside.line[kOpponentTeam], 4000);
    // Off the pitch he still holds the line, but chases nothing.
    EXPECT_NE(nearest(kUserTeam), 4);

    game().m_clock.period = 1;
    ours(4).position = {8000, 0, 0};
    game().CheckValue();
    EXPECT_EQ(game().m_offside.line[kUserTeam], 1223);
}

}  // namespace
