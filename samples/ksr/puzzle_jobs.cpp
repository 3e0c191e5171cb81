#include "samples/ksr/puzzle_jobs.h"

namespace samples {

std::vector<Job> puzzleJobs() {
    return {};
}

}  // namespace samples
