// Seeded random touches, keys, pauses and relaunches on the whole game. The sanitizers judge the
// memory; the test itself checks that the game still works afterwards.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <utility>

#include "ksr/game/shell/catalogue/boxes.h"
#include "tests/support/ksr/puzzle_game.h"

namespace support {
namespace {

constexpr int kSeeds = 10;
constexpr bool kWholeRuns = GAMES_DESKTOP || GAMES_SANITIZE;
/// 100,000 in all, except in an emulator.
constexpr int kFramesPerSeed = kWholeRuns ? 10000 : 1000;
/// A quarter of the visits stay in the menus, so even a short run needs several.
constexpr int kFramesPerVisit = kWholeRuns ? 1000 : 250;
constexpr int kFingers = 3;

/// The parameter is the seed.
class RandomPlay : public testing::TestWithParam<uint32_t>, public PuzzleGame {
protected:
    RandomPlay() : PuzzleGame(ksrGameHooks(), GetParam()), m_random(GetParam()) {}

    int below(int limit) { return static_cast<int>(m_random() % limit); }
    bool oneIn(int chances) { return below(chances) == 0; }

    void openEveryLevel() {
        start();
        destroy();
        for (int index = 0; index < kLevelCount; ++index) {
            store["UNLOCKED_" + std::to_string(index / kLevelsPerBox) + "_" +
                  std::to_string(index % kLevelsPerBox)] = 1;
        }
    }

    /// Random fingers seldom get far through the menus, so most visits are led into a level.
    void relaunch() {
        destroy();
        m_fingers = {};
        launch();
        if (!oneIn(4)) {
            const int box = below(kBoxCount);
            enterLevel(box, below(kLevelsPerBox));
        }
    }

    void playFrame() {
        if (oneIn(3)) {
            useFinger(oneIn(5) ? below(kFingers) : 0);
        }
        if (oneIn(200)) {
            static_cast<void>(oneIn(2) ? back() : menu());
        }
        if (oneIn(1000)) {
            pause();
            run(below(100));
            resume();
        }
        frame();
    }

private:
    /// A little beyond the screen too.
    Vector anywhere() {
        const int x = below(340) - 10;
        return {static_cast<float>(x), static_cast<float>(below(500) - 10)};
    }

    void useFinger(int slot) {
        std::optional<Vector>& finger = m_fingers[slot];
        if (!finger) {
            down(finger.emplace(anywhere()), slot);
        } else if (oneIn(2)) {
            up(*std::exchange(finger, std::nullopt), slot);
        } else {
            *finger += (anywhere() - *finger) * (oneIn(2) ? 1 : 0.05f);
            move(*finger, slot);
        }
    }

    std::mt19937 m_random;
    std::array<std::optional<Vector>, kFingers> m_fingers;
};

TEST_P(RandomPlay, LeavesTheGameSound) {
    if (GetParam() % 3 == 0) {
        surfaceWidth = 480;
        surfaceHeight = 800;
    }
    language = static_cast<int>(GetParam() % 4);
    openEveryLevel();

    int framesInLevels = 0;
    for (int count = 0; count < kFramesPerSeed; ++count) {
        if (count % kFramesPerVisit == 0) {
            relaunch();
        }
        playFrame();
        framesInLevels += root().activeChildId == CHILD_GAME ? 1 : 0;
    }
    EXPECT_GT(framesInLevels, 0) << "the run has only seen menus";
    EXPECT_EQ(missingFiles, std::vector<std::string>());

    destroy();
    takeCalls();
    launch();
    enterLevel(0, 0);
    playSolution(0, 0);
    EXPECT_TRUE(runUntilCalled("LEVEL_WON", 10000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range<uint32_t>(0, kSeeds));

}  // namespace
}  // namespace support
