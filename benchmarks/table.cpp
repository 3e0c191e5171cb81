#include "benchmarks/table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace bench {
namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.1;

template <class Row>
std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

/// Keeps each benchmark's fastest repetition, which is the one least disturbed by other work.
class FastestRuns : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const double time = run.GetAdjustedRealTime();
                double& best =
                    microseconds.try_emplace(run.run_name.function_name, time).first->second;
                best = std::min(best, time);
            }
        }
    }

    std::map<std::string, double> microseconds;
};

/// Rows that name the same peer share one measurement of it, so that their ratios compare.
std::string peerKey(const Comparison& row) {
    return row.peerName + " (peer)";
}

void schedule(const std::string& name, const Timing& timing) {
    benchmark::RegisterBenchmark(name.c_str(), timing)
        ->Unit(benchmark::kMicrosecond)
        ->MinWarmUpTime(kSecondsPerRepetition)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
}

/// Each peer once, before any of our own work has run.
void scheduleAll() {
    std::set<std::string> peers;
    for (const Comparison& row : rows<Comparison>()) {
        if (peers.insert(peerKey(row)).second) {
            schedule(peerKey(row), row.peer);
        }
    }
    for (const Comparison& row : rows<Comparison>()) {
        schedule(row.title, row.ours);
    }
}

const char* verdict(double value, double limit) {
    return value <= limit ? "met" : "MISSED";
}

void print(const Comparison& row, const std::map<std::string, double>& microseconds) {
    if (microseconds.count(row.title) == 0 || microseconds.count(peerKey(row)) == 0) {
        std::printf("| %-44s | did not run |\n", row.title.c_str());
        return;
    }
    const double ours = microseconds.at(row.title);
    const double peer = microseconds.at(peerKey(row));
    std::printf("| %-44s | %9.2f us  | %9.2f us %-26s | %6.2f | %5g x   | %-6s |\n",
                row.title.c_str(), ours, peer, row.peerName.c_str(), ours / peer, row.largestRatio,
                verdict(ours / peer, row.largestRatio));
}

void print(const Figure& row) {
    const double value = row.measure();
    std::printf("| %-44s | %9.2f %-3s | %39s | %6s | %5g %-3s | %-6s |\n", row.title.c_str(), value,
                row.unit.c_str(), "", "", row.limit, row.unit.c_str(), verdict(value, row.limit));
}

}  // namespace

bool add(Comparison comparison) {
    rows<Comparison>().push_back(std::move(comparison));
    return true;
}

bool addFigure(Figure figure) {
    rows<Figure>().push_back(std::move(figure));
    return true;
}

void copyOneFrame(benchmark::State& state) {
    // Both frames start on a cache line, as a screen's buffers do. Where the two differ in their
    // place within a line, the C library copies a block this large many times more slowly, and the
    // time would depend on where the heap happened to put them.
    struct alignas(64) Frame {
        char bytes[480 * 320 * 2];
    };
    const auto frames = std::make_unique<std::array<Frame, 2>>();
    Frame& source = (*frames)[0];
    Frame& destination = (*frames)[1];
    std::memset(source.bytes, 1, sizeof source.bytes);
    for (auto _ : state) {
        std::memcpy(destination.bytes, source.bytes, sizeof source.bytes);
        benchmark::DoNotOptimize(destination.bytes);
        benchmark::ClobberMemory();
    }
}

}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    scheduleAll();
    FastestRuns results;
    benchmark::RunSpecifiedBenchmarks(&results);
    for (const Comparison& row : rows<Comparison>()) {
        print(row, results.microseconds);
    }
    for (const Figure& row : rows<Figure>()) {
        print(row);
    }
    return 0;
}
