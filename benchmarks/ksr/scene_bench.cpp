#include "benchmarks/table.h"
#include "tests/support/ksr/level_stage.h"

namespace {

constexpr int kRopes = 8;
constexpr float kStepSeconds = 0.016f;

/// The candy hangs from a row of hooks, on ropes of the length that levels commonly use.
std::string eightRopes() {
    std::string elements = "<candy x='160' y='160'/><target x='160' y='420'/>";
    for (int rope = 0; rope < kRopes; ++rope) {
        elements +=
            "<grab radius='-1' length='100' y='80' x='" + std::to_string(55 + 30 * rope) + "'/>";
    }
    return support::levelXml(elements);
}

void ours(benchmark::State& state) {
    support::LevelStage stage;
    GameScene& scene = stage.load(eightRopes());
    for ([[maybe_unused]] auto round : state) {
        scene.update(kStepSeconds);
    }
    if (scene.candies.noCandy) {
        state.SkipWithError("the candy has left its ropes");
    }
}

const bool added =
    bench::add({"one scene update with 8 ropes", ours, bench::kFrameCopy, bench::copyOneFrame, 20});

}  // namespace
