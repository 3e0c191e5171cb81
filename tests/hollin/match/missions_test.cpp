// Missions, and the tutorial.

#include "hollin/match/tutorial_table.h"
#include "tests/hollin/match/match_fixture.h"

namespace {

// Starts matches from a mission setup that the tests alter, and takes them from the opening screen
// into play and on to the end. `mission` refers into `setup`, so a test edits it before it calls
// start() or begin(), and reads the outcome through `accomplished`. begin() returns with the pass
// key still down. The tutorial needs a fixture of its own, which starts its match in the
// constructor.
class MissionsTest : public MatchTest {
protected:
    MissionsTest() { setup.gameType = GAME_MISSION; }

    void begin() {
        start();
        match.tick(5);
        ASSERT_EQ(stage(), STAGE_MISSION_START);
        match.keyDown(kPass);
        match.tick();
        ASSERT_EQ(stage(), STAGE_PLAY);
    }

    // The assignment yields a reference to setup.mission itself, so later edits reach the next
    // start(). What one round of a loop sets stays set for the next.
    MissionSetup& mission = setup.mission = {40, 20, {1, 1}, 80, MISSION_KICK_OFF, kUserTeam, 9};
    const bool& accomplished = CSStatic::SGameDataSet.mission.accomplished;
};

// Minute 100 is ten minutes past the 90 of normal time, so the clock must stand at 10 * 60 = 600
// seconds. The opponents' goal comes from the fixture's score of one all.
TEST_F(MissionsTest, TheStartMinuteGivesThePeriodAndItsClock) {
    mission.startMinute = 100;
    start();
    EXPECT_EQ(game().m_clock.period, PERIOD_FIRST_EXTRA);
    EXPECT_EQ(game().periodSeconds(), 600);
    EXPECT_EQ(CSStatic::SGameDataSet.tieBreak, TIE_BREAK_EXTRA_TIME);
    EXPECT_EQ(goals(kOpponentTeam), 1);
}

TEST_F(MissionsTest, EveryOpeningWaitsForTheUserAndCanBePlayed) {
    // In the second half the user attacks negative x.
    const std::tuple<MissionRestart, int, int, int, int> openings[] = {
        {MISSION_FREE_KICK, 40, 20, 9, -8864},
        {MISSION_PENALTY, 0, 0, 9, -16896},
        {MISSION_THROW_IN, 40, 100, 9, -8864},
        {MISSION_GOAL_KICK, 0, 0, 0, 19392},
        {MISSION_CORNER, 100, -100, 9, -21998}};
    // A ballX of 40 lands at -8864, its sign turned with the ends. The penalty and the goal kick
    // pass 0 and still get their own spots, at opposite ends.
    for (const auto& [restart, x, y, kicker, spotX] : openings) {
        SCOPED_TRACE(int{restart});
        mission.restart = restart;
        mission.ballX = static_cast<int8_t>(x);
        mission.ballY = static_cast<int8_t>(y);
        mission.kicker = static_cast<uint8_t>(kicker);
        begin();
        match.tick(2);
        // Neither holding the pass key since begin() nor letting it go may take the kick, so the
        // ball must still lie on its spot 20 ticks later.
        match.keyUp(kPass);
        match.tick(20);
        EXPECT_EQ(ball().position.x, spotX);
        EXPECT_EQ(game().m_user.player, kicker);
        match.press(kShot, 2);
        EXPECT_TRUE(match.tickUntil([&] { return game().m_restart.mode == SET_PIECE_NONE; }, 15));
    }
}

TEST_F(MissionsTest, AimsAreJudgedAtEachGoalOrAtTheFinalWhistle) {
    struct Case {
        MissionAim aim;
        int behind, scorer, goalsNeeded;
    };
    const Case cases[] = {{AIM_SCORE_ONE, 0, 9, 1},     {AIM_SCORE_THREE, 0, 9, 3},
                          {AIM_EQUALISE, 2, 9, 2},      {AIM_TAKE_THE_LEAD, 1, 9, 2},
                          {AIM_KEEPER_SCORES, 0, 0, 1}, {AIM_WIN, 0, 9, 1},
                          {AIM_WIN_BY_THREE, 1, 9, 4}};
    for (const Case& c : cases) {
        mission.aim = c.aim;
        mission.goals = {0, static_cast<uint8_t>(c.behind)};
        start();
        for (int goal = 1; goal <= c.goalsNeeded; ++goal) {
            game().SetTouchLog(kUserTeam, c.scorer, true);
            game().RecGoal(kUserTeam, c.scorer);
            // This relies on the order of MissionAim: aims before AIM_WIN are judged as the goal
            // goes in, the others by CheckEndMission(). Winning by three from 0-1 needs four
            // goals, and after the first three both answers must still be false.
            EXPECT_EQ(accomplished, c.aim < AIM_WIN && goal == c.goalsNeeded) << int{c.aim};
            EXPECT_EQ(game().CheckEndMission(), c.aim >= AIM_WIN && goal == c.goalsNeeded);
        }
    }
}

TEST_F(MissionsTest, AMissionEndsAfterItsGoalOrWithItsTime) {
    begin();
    scoreFor(kUserTeam);
    EXPECT_TRUE(match.tickUntilStage(STAGE_MISSION_END, 101));
    selectUntilOver();
    EXPECT_TRUE(accomplished);

    // Three goals are out of reach from minute 89, so time ends this mission. `accomplished` was
    // left true by the first one, so the last check also needs the new start to clear it.
    mission.aim = AIM_SCORE_THREE;
    mission.startMinute = 89;
    begin();
    for (int tick = 0; tick < 1000 && stage() != STAGE_MISSION_END; ++tick) {
        match.tickPressingSelect();
    }
    selectUntilOver();
    EXPECT_FALSE(accomplished);
}

class TutorialTest : public MatchTest {
protected:
    TutorialTest() {
        setup.gameType = GAME_TUTORIAL;
        setup.difficulty = DIFFICULTY_EASY;
        setup.lengthFactor = 5;
        setup.lineUp.user[9] = kFirstAceId;
        start();
    }

    int exercise() {
        return game().m_assets.loadTutorialTable().GetVal(TUTORIAL_COLUMN_EXERCISE,
                                                          game().m_tutorial.step);
    }
    bool showsMessage() { return game().m_tutorial.progress == Tutorial::kShowingMessage; }

    // Writes the step directly instead of playing the exercises in between. It counts forward, so
    // `wanted` must not lie behind the current step.
    void beginExercise(int wanted) {
        while (exercise() != wanted) {
            ++game().m_tutorial.step;
        }
        match.press(kPass);
    }

    void hold(int key, int ticks) {
        match.keyDown(key);
        match.tickUntil([&] { return showsMessage(); }, ticks);
        match.keyUp(key);
    }

    /// Does as the coach says.
    void attempt(int what) {
        // Indexed by exercise number, so the order must match the exercise constants and a new
        // exercise needs an entry. The second number is the longest hold in ticks; a message ends
        // the hold sooner.
        const std::pair<int, int> keys[] = {
            {MC_KEY_RIGHT, 30}, {MC_KEY_RIGHT, 30}, {kPass, 1}, {kPass, 8},
            {kShot, 3},         {MC_KEY_RIGHT, 30}, {kShot, 1}, {MC_KEY_STAR, 1}};
        hold(keys[what].first, keys[what].second);
        match.tickUntil([&] { return showsMessage(); }, 40);
    }
};

TEST_F(TutorialTest, CanBeFinishedByDoingAsTheCoachSays) {
    std::array<int, EXERCISE_END> attempts{};
    while (match.isRunning()) {
        const int what = exercise();
        EXPECT_LE(game().m_clock.ticks, 1);
        if (showsMessage()) {
            match.press(kPass);
        }
        if (what >= 0 && what < EXERCISE_END) {
            ASSERT_LE(++attempts[what], 25) << "exercise " << what;
            attempt(what);
        }
    }
    EXPECT_THAT(attempts, testing::Each(testing::Ge(1)));
    EXPECT_TRUE(result.tutorialCompleted);
}

TEST_F(TutorialTest, KeysNotTaughtYetDoNothingAndAPauseKeepsTheScene) {
    beginExercise(EXERCISE_RUN);
    match.press(kShot, 3);
    match.tick(8);
    EXPECT_LT(ball().speed, 200);
    const int x = ours(10).position.x = ball().position.x = 4000;
    match.press(MC_KEY_BACK);
    match.press(MC_KEY_BACK);
    EXPECT_EQ(stage(), STAGE_TUTORIAL);
    EXPECT_NEAR(ours(10).position.x, x, 600);
}

TEST_F(TutorialTest, ABallThatGoesOutBeforeTheShotStartsTheStepAgain) {
    beginExercise(EXERCISE_SHOT);
    const int step = game().m_tutorial.step;
    sendBallTo({kGoalLineX + 100, 5000, 0}, kUserTeam);
    EXPECT_EQ(stage(), STAGE_TUTORIAL);
    EXPECT_TRUE(showsMessage());
    EXPECT_EQ(game().m_tutorial.step, step);

    // Once the shot is on its way, going wide is part of the exercise.
    match.press(kPass);
    // Written by hand in place of a real shot; it must differ from kShowingMessage for the check
    // below to mean anything.
    game().m_tutorial.progress = 1;
    sendBallTo({kGoalLineX + 100, 5000, 0}, kUserTeam);
    EXPECT_EQ(stage(), STAGE_TUTORIAL);
    EXPECT_FALSE(showsMessage());
    EXPECT_EQ(game().m_tutorial.step, step);
}

}  // namespace
