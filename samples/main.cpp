// Turns one game's editable sources into its data files, the same bytes on every run.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "samples/hollin/football_jobs.h"
#include "samples/ksr/puzzle_jobs.h"

namespace {

/// Answers whether every job succeeded.
bool runSideBySide(const std::vector<samples::Job>& jobs, const samples::Folders& folders) {
    std::atomic<size_t> next{0};
    std::atomic<bool> succeeded{true};
    const auto work = [&] {
        // `next++` is atomic, so each job goes to exactly one thread, and a thread ends once the
        // index passes the last job.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i](folders);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the program. Caught here, it lets
                // the remaining jobs run and still fails the build.
                std::fprintf(stderr, "build-samples: %s\n", error.what());
                succeeded = false;
            }
        }
    };
    // `hardware_concurrency` may answer 0 when the number is unknown.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    std::generate(workers.begin(), workers.end(), [&] { return std::thread(work); });
    for (std::thread& worker : workers) {
        // The workers use this function's local variables, so they must end before it returns.
        worker.join();
    }
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments leaves the name empty, so the usage appears before `argv[2]` to
    // `argv[4]` are read.
    const std::string game = argc == 5 ? argv[1] : "";
    if (game != "hollin" && game != "ksr") {
        std::fputs("usage: build-samples hollin|ksr SOURCES DATA TABLES\n", stderr);
        return 2;
    }
    const samples::Folders folders(argv[2], argv[3], argv[4]);
    const auto jobs = game == "hollin" ? samples::footballJobs() : samples::puzzleJobs();
    return runSideBySide(jobs, folders) ? 0 : 1;
}
