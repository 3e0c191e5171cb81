#include <algorithm>

#include "benchmarks/table.h"
#include "tests/support/heap_watch.h"
#include "tests/support/hollin/hollin_match.h"

namespace {

/// A substitution freezes the match until it has been drawn.
bool isInOpenPlay(const support::HollinMatch& game) {
    return game.isRunning() && game.state().m_stage.type == STAGE_PLAY &&
           game.state().m_freeze == 0;
}

/// Lets the match run on, into a new one if need be, until the ball is in play.
void reachOpenPlay(support::HollinMatch& game) {
    while (!isInOpenPlay(game)) {
        if (!game.isRunning()) {
            game.start(support::exhibitionSetup());
        }
        game.tickPressingSelect();
    }
}

/// Times `work` over the open play of whole matches.
bench::Timing inOpenPlay(void (*work)(support::HollinMatch&)) {
    return [work](benchmark::State& state) {
        support::HollinMatch game;
        reachOpenPlay(game);
        for ([[maybe_unused]] const auto step : state) {
            work(game);
            if (!isInOpenPlay(game)) {
                state.PauseTiming();
                reachOpenPlay(game);
                state.ResumeTiming();
            }
        }
    };
}

void simulateStep(support::HollinMatch& game) {
    game.state().Update();
}

void runTick(support::HollinMatch& game) {
    game.tick();
}

/// From before the application starts, so the screen and every service count too.
double largestHeapOfAMatch() {
    const size_t before = support::heapBytesInUse();
    size_t largest = before;
    support::HollinMatch game;
    game.start(support::exhibitionSetup());
    while (game.isRunning()) {
        game.tickPressingSelect();
        largest = std::max(largest, support::heapBytesInUse());
    }
    return static_cast<double>(largest - before) / (1024 * 1024);
}

[[maybe_unused]] const bool added[] = {
    bench::add({"match: one simulation step", inOpenPlay(simulateStep), bench::kFrameCopy,
                bench::copyOneFrame, 10}),
    bench::add({"match: one whole tick with drawing", inOpenPlay(runTick), bench::kFrameCopy,
                bench::copyOneFrame, 100}),
    bench::addFigure({"match: largest heap", largestHeapOfAMatch, "MiB", 16}),
};

}  // namespace
