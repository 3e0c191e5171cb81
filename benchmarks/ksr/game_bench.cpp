// The whole game on the high-definition art: its heap, and the time that it takes to start.
#include <algorithm>
#include <chrono>

#include "benchmarks/table.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "tests/support/heap_watch.h"
#include "tests/support/ksr/puzzle_game.h"

namespace {

constexpr double kKibibyte = 1024;
constexpr double kMebibyte = 1024 * kKibibyte;
constexpr int kResultPanelMilliseconds = 6000;

class MeasuredGame : public support::PuzzleGame {
public:
    MeasuredGame() {
        surfaceWidth = 480;
        surfaceHeight = 800;
    }

    /// Since the shell was made, and without the shell's own record of calls.
    double heapBytes() {
        takeCalls();
        return static_cast<double>(support::heapBytesInUse()) - m_heapAtStart;
    }

    /// From the menu and back to it.
    void win(int box, int level) {
        winLevel(box, level);
        run(kResultPanelMilliseconds);
        notePeak();
        levelScreen().onButtonPressed(GAME_BUTTON_RESULT_QUIT);
        while (!isInMenu()) {
            frame();
            notePeak();
        }
    }

    static bool isInMenu() {
        return root().activeChildId == CHILD_MENU && !root().isTransitionRunning();
    }

    double peakBytes = 0;

private:
    void notePeak() { peakBytes = std::max(peakBytes, heapBytes()); }

    double m_heapAtStart = static_cast<double>(support::heapBytesInUse());
};

double largestHeap() {
    MeasuredGame game;
    game.launch();
    for (int box = 0; box < kBoxCount; ++box) {
        game.win(box, kLastLevelInBox - 1);
    }
    return game.peakBytes / kMebibyte;
}

/// Both counts end on the same level, so that the same menu is up. The allocator's own caches count
/// as in use, and sway the figure by some 10 KiB.
double heapGrowth() {
    MeasuredGame game;
    game.launch();
    const auto heapAfterWinning = [&game](int first, int end) {
        for (int count = first; count < end - 1; ++count) {
            game.win(count % kBoxCount, count / kBoxCount);
        }
        game.win(0, 1);
        return game.heapBytes();
    };
    const double afterFive = heapAfterWinning(0, 5);
    return (heapAfterWinning(5, 50) - afterFive) / kKibibyte;
}

/// A window gives each frame its 16 ms, or as much longer as the frame's work takes. The time that
/// OpenGL itself needs is not in the figure.
double secondsToMainMenu() {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kFrame(support::PuzzleShell::kFrameMilliseconds);
    MeasuredGame game;
    const auto timed = [&](auto step) {
        const Clock::time_point before = Clock::now();
        step();
        return std::max<Clock::duration>(Clock::now() - before, kFrame);
    };
    Clock::duration total = timed([&] { game.start(); });
    while (!game.isInMenu()) {
        total += timed([&] { game.frame(); });
    }
    return std::chrono::duration<double>(total).count();
}

const bool added =
    bench::addFigure({"puzzle heap at its largest, HD art", largestHeap, "MiB", 96}) &&
    bench::addFigure({"puzzle heap after 50 levels less after 5", heapGrowth, "KiB", 64}) &&
    bench::addFigure({"puzzle start to main menu, HD art", secondsToMainMenu, "s", 5});

}  // namespace
