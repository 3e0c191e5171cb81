// The ball over a line, set pieces, and offside.

#include "tests/hollin/match/match_fixture.h"

namespace {

using RestartsTest = MatchTest;

// No key is pressed here, so the user's own restarts must also be taken without him. The team that
// did not touch the ball last gets it, and the keeper takes it when it is a goal kick.
TEST_F(RestartsTest, EachWayOutHasItsRestartAndIsTakenByItself) {
    struct Case {
        ScP3D ball;
        int lastTouch;
        eGameStateType stage;
        ScP3D spot;
        eSetPieceMode mode;
    };
    // A throw-in keeps the ball's x. A goal kick is taken on the side where the ball went out, so
    // y of -9 gives -2688. That ball crosses near the middle of the goal, but at a height of 2560,
    // and so it is no goal.
    const Case cases[] = {
        {{500, 9900, 0}, 0, STAGE_THROWIN, {500, 9856, 0}, SET_PIECE_THROW_IN},
        {{500, -9900, 0}, 1, STAGE_THROWIN, {500, -9856, 0}, SET_PIECE_THROW_IN},
        {{22200, 1376, 0}, 0, STAGE_GOALKICK, {19392, 2688, 0}, SET_PIECE_FREE_KICK},
        {{-22200, -9, 2560}, 1, STAGE_GOALKICK, {-19392, -2688, 0}, SET_PIECE_FREE_KICK},
        {{22200, -5000, 0}, 1, STAGE_CORNERKICK, {21871, -9713, 0}, SET_PIECE_CORNER},
        {{-22200, 5000, 0}, 0, STAGE_CORNERKICK, {-21871, 9713, 0}, SET_PIECE_CORNER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        play();
        sendBallTo(c.ball, c.lastTouch);
        EXPECT_EQ(stage(), c.stage);
        ASSERT_TRUE(match.tickUntilStage(STAGE_PLAY, 26));
        EXPECT_EQ(ball().holderTeam, otherTeam(c.lastTouch));
        EXPECT_EQ(ball().holder == kKeeperSlot, c.stage == STAGE_GOALKICK);
        EXPECT_EQ(ball().position, c.spot);
        EXPECT_EQ(game().m_restart.mode, c.mode);
        EXPECT_TRUE(match.tickUntil([&] { return game().m_restart.mode == SET_PIECE_NONE; }, 200));
        // The match clock must hardly move, however many ticks the restart took.
        EXPECT_LT(game().m_clock.ticks, 10);
    }
}

TEST_F(RestartsTest, AFreeKicksTakerIsGivenRoomTowardsTheCentre) {
    constexpr ScP3D kSpot = {-12000, 6000, 0};
    play();
    // Two who stand their ground on the spot until the taker comes.
    for (CScPlayer* crowd : {&theirs(4), &ours(3)}) {
        // Locked for longer than the test needs, so that they cannot walk off the spot by
        // themselves and the set-up has to move them.
        bringToRest(*crowd, MODE_LOCKED, 500);
        crowd->position = kSpot;
    }
    game().m_restart.team = kUserTeam;
    game().m_restart.player = 7;
    game().m_restart.spot = kSpot;
    setUpSetPiece(game(), STAGE_FREEKICK);

    EXPECT_EQ(theirs(4).position, ours(3).position);
    EXPECT_NEAR(GetRange3D(theirs(4).position, kSpot), pixels(40), 2);
    EXPECT_LT(std::abs(theirs(4).position.x), std::abs(kSpot.x));
    EXPECT_LT(std::abs(theirs(4).position.y), std::abs(kSpot.y));
    forEachActor(game(), [&](const Actor& actor) {
        if (actor.team != kUserTeam || actor.slot != 7) {
            EXPECT_GE(GetRange3D(actor.me.position, kSpot), pixels(40) - 2)
                << actor.team << "/" << actor.slot;
        }
    });
}

TEST_F(RestartsTest, TheKeepersDeputyThrowsInUnlessHeIsSentOff) {
    for (const bool sentOff : {false, true}) {
        play();
        ours(6).sentOff = sentOff;
        // The keeper is nearest and would be the natural choice, so slot 6 shows that his deputy
        // was picked, and slot 7 the next in line.
        game().team(kUserTeam).nearest = kKeeperSlot;
        ball().holderTeam = kOpponentTeam;
        game().ChangeStage(STAGE_THROWIN);
        EXPECT_EQ(game().m_restart.player, sentOff ? 7 : 6);
    }
}

TEST_F(RestartsTest, TheComputerThrowsInTheEndThoughEveryReceiverIsTooFar) {
    play();
    sendBallTo({-20000, 9900, 0}, kUserTeam);
    ASSERT_TRUE(match.tickUntilStage(STAGE_PLAY, 26));
    const int thrower = game().m_restart.player;
    removeFieldPlayers(kOpponentTeam);
    // removeFieldPlayers() sends off the thrower too, so he must be brought back after it.
    theirs(thrower).sentOff = false;
    // The condition also acts: at each check it puts the keeper back on his goal line, so that he
    // cannot come near enough to receive the throw.
    const auto thrown = [&] {
        theirs(kKeeperSlot).position = ownGoal(0);
        return game().m_restart.mode == SET_PIECE_NONE;
    };
    EXPECT_FALSE(match.tickUntil(thrown, 90));
    EXPECT_TRUE(match.tickUntil(thrown, 200));
}

TEST_F(RestartsTest, AGoalIsCelebratedAndTheOthersKickOff) {
    play();
    scoreFor(kOpponentTeam, 8);
    EXPECT_EQ(goals(kOpponentTeam), 1);
    match.tick(100);
    EXPECT_EQ(stage(), STAGE_GOAL);
    // Accepts the motions numbered from MOTION_SCORER_CHEER upwards, so it depends on their order.
    EXPECT_GE(theirs(8).motion, MOTION_SCORER_CHEER);
    match.tick();
    EXPECT_EQ(stage(), STAGE_KICKOFF);
    EXPECT_EQ(ball().holderTeam, kUserTeam);
}

TEST_F(RestartsTest, AReceiverBeyondTheLineIsOffsideExceptFromAThrowIn) {
    for (const eSetPieceMode mode : {SET_PIECE_NONE, SET_PIECE_THROW_IN}) {
        play();
        game().CheckValue();
        const int line = game().m_offside.line[kOpponentTeam];
        // One unit past the line is offside, while slot 10 exactly on it is not. The kick by
        // Force() records who is beyond, so positions and restart mode must be set first. The free
        // kick is then given on the line, at the receiver's y.
        ours(9).position = {line + 1, 777, 0};
        ours(10).position.x = line;
        game().m_restart.mode = mode;
        game().Force(kUserTeam, 5, 270, 600, 0, 0);
        EXPECT_FALSE(game().m_offside.beyond[10]);
        game().SetOffside(kUserTeam, 9);
        EXPECT_EQ(stage(), mode == SET_PIECE_NONE ? STAGE_OFFSIDE : STAGE_PLAY);
        if (mode == SET_PIECE_NONE) {
            EXPECT_EQ(game().m_restart.spot, ScP3D(line, 777, 0));
            EXPECT_EQ(game().m_restart.team, kOpponentTeam);
        }
    }
}

TEST_F(RestartsTest, TheTakerTurnsInStepsWithinHisLimits) {
    struct Case {
        eSetPieceMode mode;
        int x, y, facing, key, expected;
    };
    // Heading 0 points to positive y and 90 to negative x. Turns end on multiples of 15: 350
    // towards 90 gives 0, and 263 towards 180 gives 255. The corner takers already face along a
    // line, and a key that points over it leaves them as they are.
    const Case cases[] = {
        {SET_PIECE_FREE_KICK, 1, 1, 350, 90, 0},  {SET_PIECE_FREE_KICK, 1, 1, 263, 180, 255},
        {SET_PIECE_THROW_IN, 1, 1, 90, 0, 105},   {SET_PIECE_THROW_IN, 1, 1, 270, 0, 255},
        {SET_PIECE_THROW_IN, 1, -1, 90, 180, 75}, {SET_PIECE_THROW_IN, 1, -1, 270, 180, 285},
        {SET_PIECE_CORNER, 1, 1, 90, 0, 90},      {SET_PIECE_CORNER, -1, 1, 270, 0, 270},
        {SET_PIECE_CORNER, 1, -1, 0, 270, 0},     {SET_PIECE_CORNER, -1, -1, 270, 180, 270},
        {SET_PIECE_CORNER, -1, -1, 0, 90, 0},     {SET_PIECE_PENALTY, 1, 0, 285, 0, 285},
        {SET_PIECE_PENALTY, -1, 0, 90, 180, 105}};
    for (const Case& c : cases) {
        EXPECT_EQ(aimSetPiece(c.mode, {c.x, c.y, 0}, c.facing, c.key), c.expected) << &c - cases;
    }
}

TEST_F(RestartsTest, ThrowsAndCornersAreKeptOnThePitch) {
    // A throw is brought to three degrees inside the touch line, at whichever end is nearer: from
    // negative y, 179 becomes 87 but 180 becomes 273. Corners are turned off the goal line into
    // the pitch, as 358 to 3, and a free kick keeps its heading.
    const std::tuple<eSetPieceMode, int, int, int, int> cases[] = {
        {SET_PIECE_THROW_IN, 1, -1, 179, 87}, {SET_PIECE_THROW_IN, 1, -1, 180, 273},
        {SET_PIECE_THROW_IN, 1, 1, 10, 93},   {SET_PIECE_THROW_IN, 1, 1, 300, 267},
        {SET_PIECE_CORNER, -1, -1, 74, 357},  {SET_PIECE_CORNER, -1, -1, 0, 0},
        {SET_PIECE_CORNER, 1, 1, 179, 178},   {SET_PIECE_CORNER, -1, 1, 182, 183},
        {SET_PIECE_CORNER, 1, -1, 358, 3},    {SET_PIECE_FREE_KICK, 1, 1, 10, 10}};
    play();
    for (const auto& [mode, x, y, heading, expected] : cases) {
        game().m_restart.mode = mode;
        ball().position = {x, y, 0};
        EXPECT_EQ(game().AngRevise(heading), expected) << mode << " " << heading;
    }
}

}  // namespace
