// The sample tutorial can be finished by doing what the coach says.
#include "hollin/match/tutorial_table.h"
#include "hollin/platform/mc/key_codes.h"
#include "tests/hollin/match/draw/drawing_fixture.h"

namespace {

struct KeyHold {
    int code;
    int ticks;
};

// Indexed by the number in the table's exercise column, so the order matters. The empty last entry
// is an exercise in which no key is pressed.
const std::vector<KeyHold> kLessons[] = {
    {{MC_KEY_RIGHT, 20}},            // Dribble.
    {{MC_KEY_RIGHT, 25}},            // Sprint.
    {{'1', 3}, {MC_KEY_SELECT, 1}},  // Face a team-mate and pass.
    {{MC_KEY_SELECT, 8}},            // Long pass.
    {{'0', 4}},                      // Shoot.
    {{MC_KEY_SELECT, 25}},           // Chase the ball.
    {{'0', 1}},                      // Slide.
    {{'*', 2}},                      // Special shot.
    {},
};

TEST_F(MatchDrawing, TutorialCanBeFinishedByDoingWhatTheCoachSays) {
    constexpr int kMostAttempts = 4;
    MatchSetup setup = support::exhibitionSetup(0, 0);
    setup.gameType = GAME_TUTORIAL;
    setup.difficulty = DIFFICULTY_EASY;
    setup.lineUp.user[9] = kFirstAceId;
    game.start(setup);

    // Each pass is one attempt at the present step. The count goes back to 0 only when the step
    // changes, so a step may take up to 4 passes.
    for (int step = 0, attempts = 0; game.isRunning();) {
        ASSERT_LE(++attempts, kMostAttempts) << "step " << step;
        game.tick(4);
        const int exercise = assets().loadTutorialTable().GetVal(TUTORIAL_COLUMN_EXERCISE, step);
        game.tap(240, 160);
        // A negative number marks a step without an exercise, for which the tap is enough.
        if (exercise >= 0) {
            for (const KeyHold hold : kLessons[exercise]) {
                game.press(hold.code, hold.ticks);
            }
            // Running out of the 300 ticks is no failure here; it costs an attempt, and the next
            // pass tries the lesson again.
            game.tickUntil([&] { return match().m_tutorial.progress < 0; }, 300);
        }
        if (game.isRunning() && match().m_tutorial.step != step) {
            step = match().m_tutorial.step;
            attempts = 0;
        }
    }
    EXPECT_TRUE(CSStatic::SGameReturnSet.tutorialCompleted);
}

}  // namespace
