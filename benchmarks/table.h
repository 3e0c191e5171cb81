// The rows of the table that ./bench prints. A file adds its rows from a static initialiser:
//
//     const bool added = bench::add({"run-length copy", ours, "SDL2 keyed blit", peer, 0.7});
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

using Timing = std::function<void(benchmark::State&)>;

/// Our time against a peer's in the same run, so that the ratio says little about the machine.
/// Rows that give the same `peerName` share one measurement of the first such row's `peer`.
struct Comparison {
    std::string title;
    Timing ours;
    std::string peerName;
    Timing peer;
    double largestRatio = 0;
};

/// A measurement with a limit of its own, such as a heap size.
struct Figure {
    std::string title;
    std::function<double()> measure;
    std::string unit;
    double limit = 0;
};

bool add(Comparison comparison);
bool addFigure(Figure figure);

/// The peer of work that has no counterpart: a memcpy of one 480 x 320 RGB565 frame.
void copyOneFrame(benchmark::State& state);
inline constexpr const char* kFrameCopy = "memcpy of a frame";

}  // namespace bench
