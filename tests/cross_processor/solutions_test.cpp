// Every hand-made level of the puzzle is won by its recorded solution in the same way on every
// processor: as fast, with the same score, and with the candy on the same path to the end.
#include <gtest/gtest.h>

#include "ksr/game/play/physics/constrainted_point.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "tests/cross_processor/run_record.h"
#include "tests/support/ksr/puzzle_game.h"

namespace support {
namespace {

constexpr int kLongestFinish = 12000;

class SameSolutions : public testing::TestWithParam<int> {};

TEST_P(SameSolutions, OnEveryProcessor) {
    const int box = GetParam();
    RunRecord record("solutions_box_" + std::to_string(box + 1));
    PuzzleGame game;
    game.launch();
    game.enterLevel(box, 0);
    for (int level = 0; level < kLevelsPerBox; ++level) {
        const std::string name = levelFileName(box, level);
        SCOPED_TRACE(name);
        ASSERT_EQ(game.root().getLevel(), level);
        game.takeCalls();
        Digest path;
        int frames = 0;
        game.afterFrame = [&] {
            const Vector candy = game.levelScreen().scene()->candies.leadingPoint()->pos;
            path.add(candy.x);
            path.add(candy.y);
            ++frames;
        };
        game.playSolution(box, level);
        ASSERT_TRUE(game.runUntilCalled("LEVEL_WON", kLongestFinish));
        game.afterFrame = nullptr;
        Digest calls;
        for (const std::string& call : game.takeCalls()) {
            calls.addBytes(call.data(), call.size());
        }
        record.add(name + " frames", std::to_string(frames));
        record.add(name + " candy path", path.value());
        record.add(name + " calls", calls.value());
        const std::string stars = "STARS_" + std::to_string(box) + "_" + std::to_string(level);
        record.add(name + " stars", std::to_string(game.preference<int>(stars)));
        game.levelScreen().onButtonPressed(GAME_BUTTON_RESULT_NEXT);
    }
    record.finish();
}

INSTANTIATE_TEST_SUITE_P(Boxes, SameSolutions, testing::Range(0, kBoxCount));

}  // namespace
}  // namespace support
