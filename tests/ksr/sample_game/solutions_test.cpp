// Every sample level is won with three stars by its recorded solution, and none by waiting.
#include <gtest/gtest.h>

#include "ksr/game/shell/level_screen/game_controller.h"
#include "tests/support/files.h"
#include "tests/support/ksr/level_stage.h"
#include "tests/support/ksr/puzzle_game.h"
#include "tests/support/long_runs.h"

namespace support {
namespace {

/// The first levels of a box are those that bring in its new objects.
constexpr int kLevelsPlayed = wholeOrSample(kLevelsPerBox, 3);
constexpr int kLongestFinish = 12000;
constexpr int kIdleMilliseconds = 20000;

class SampleBox : public testing::TestWithParam<int> {
protected:
    /// As a player would: into the first level from the menu, and on from each result panel.
    static void playThrough(PuzzleGame& game) {
        const int box = GetParam();
        game.launch();
        game.enterLevel(box, 0);
        for (int level = 0; level < kLevelsPlayed; ++level) {
            SCOPED_TRACE(levelFileName(box, level));
            ASSERT_EQ(game.root().getLevel(), level);
            game.takeCalls();
            game.playSolution(box, level);
            ASSERT_TRUE(game.runUntilCalled("LEVEL_WON", kLongestFinish));
            EXPECT_FALSE(game.called("LEVEL_LOST"));
            const std::string key = "STARS_" + std::to_string(box) + "_" + std::to_string(level);
            EXPECT_EQ(game.preference<int>(key), kStarsPerLevel);
            game.levelScreen().onButtonPressed(GAME_BUTTON_RESULT_NEXT);
        }
        EXPECT_FALSE(KSRRootController::isHacked());
        EXPECT_EQ(game.missingFiles, std::vector<std::string>());
    }
};

TEST_P(SampleBox, IsWonWithAllItsStars) {
    PuzzleGame game;
    playThrough(game);
}

// The lengths of bars are measured on their pictures, and touches are scaled.
TEST_P(SampleBox, IsWonOnTheHighDefinitionArtToo) {
    PuzzleGame game(ksrGameHooks(), 2);
    game.surfaceWidth = 480;
    game.surfaceHeight = 800;
    playThrough(game);
}

TEST_P(SampleBox, HasNoLevelThatWinsItself) {
    const int box = GetParam();
    LevelStage stage(LevelArt::Sample);
    for (int level = 0; level < kLevelsPlayed; ++level) {
        const std::string file = levelFileName(box, level);
        ASSERT_TRUE(stage.load(readText(sampleFolder("ksr") / file), box, level).isBuilt()) << file;
        stage.run(kIdleMilliseconds);
        EXPECT_EQ(stage.wins, 0) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, SampleBox, testing::Range(0, kBoxCount));

}  // namespace
}  // namespace support
