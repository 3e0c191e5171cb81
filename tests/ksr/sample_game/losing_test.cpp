// Each way to lose, in the whole game on a sample level.
#include <gtest/gtest.h>

#include "ksr/game/shell/catalogue/resource_ids.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "tests/support/ksr/puzzle_game.h"

namespace support {
namespace {

// One row of the table: the level to enter, what to do wrong there and the sound that proves the
// loss came about as intended.
struct Mistake {
    const char* name;
    int box;
    int level;
    int waitMilliseconds;
    /// A stroke through all the ropes, at this height. Zero for none.
    float cutY;
    int sound;  ///< Tells this loss from the others.
};

// The spider row neither waits nor cuts, because that level is lost by leaving it alone.
constexpr Mistake kMistakes[] = {
    {"Falling", 0, 1, 1200, 100, SOUND_MONSTER_SAD},
    {"Spikes", 1, 2, 1200, 100, SOUND_CANDY_BREAK},
    {"Spider", 2, 2, 0, 0, SOUND_SPIDER_WIN},
    {"Barrier", 3, 0, 1500, 90, SOUND_CANDY_BREAK},
};

class Losing : public testing::TestWithParam<Mistake>, public PuzzleGame {};

TEST_P(Losing, RestartsTheLevelWhichCanThenBeWon) {
    const Mistake& mistake = GetParam();
    launch();
    enterLevel(mistake.box, mistake.level);
    run(mistake.waitMilliseconds);
    if (mistake.cutY > 0) {
        swipe({5, mistake.cutY}, {315, mistake.cutY});
    }
    ASSERT_TRUE(runUntilCalled("LEVEL_LOST", 10000));
    // The comma ends the number, so a search for sound 4 is not met by a call with sound 40.
    const auto heard = [this](int sound) {
        return called("playSoundLooped(" + std::to_string(sound) + ",");
    };
    EXPECT_TRUE(heard(mistake.sound));
    // Spikes and barrier break the candy; in the other two rows that sound must stay out.
    EXPECT_EQ(heard(SOUND_CANDY_BREAK), mistake.sound == SOUND_CANDY_BREAK);

    const GameScene& scene = *levelScreen().scene();
    // The level restarts by itself. The solution may begin only once the new attempt fades in, or
    // its moves would go to the lost one.
    ASSERT_TRUE(runUntil([&] { return scene.restartState == RESTART_FADING_IN; }, 2000));
    playSolution(mistake.box, mistake.level);
    ASSERT_TRUE(runUntilCalled("LEVEL_WON", 10000));
    EXPECT_EQ(scene.starsCollected, kStarsPerLevel);
    // Still one loss, so the second attempt was won without another restart.
    EXPECT_EQ(countCalls("LEVEL_LOST"), 1);
}

INSTANTIATE_TEST_SUITE_P(By, Losing, testing::ValuesIn(kMistakes),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace support
