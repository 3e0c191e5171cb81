// A won level whose run ends before its result panel closes.
#include <gtest/gtest.h>

#include "ksr/game/shell/app/ksr_preferences.h"
#include "tests/support/ksr/puzzle_game.h"

namespace support {
namespace {

constexpr int kResultCloses = 4000;

void winFirstLevel(PuzzleGame& game) {
    game.launch();
    // Drops the calls of this launch and of any run before it, so a later wait cannot be met by an
    // old one.
    game.takeCalls();
    game.winLevel(0, 0);
}

TEST(InterruptedWin, LeavesTheScoresVouchedForAndTheNextWinIsPosted) {
    PuzzleGame game;
    winFirstLevel(game);
    EXPECT_GT(game.preference<int>("SCORE_0_0"), 0);
    // The check value must already match here, while the result panel is still open.
    EXPECT_TRUE(KSRPreferences::shared()->isScoreHashValid());
    game.destroy();

    winFirstLevel(game);
    EXPECT_FALSE(KSRRootController::isHacked());
    // Read before the wait, because the expected call contains this total.
    const int total = KSRPreferences::getTotalScoreInPack(0);
    EXPECT_TRUE(
        game.runUntilCalled("gamePlayEnded(0, " + std::to_string(total) + ")", kResultCloses));
    EXPECT_TRUE(KSRPreferences::shared()->isScoreHashValid());
}

}  // namespace
}  // namespace support
