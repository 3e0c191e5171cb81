#include "samples/hollin/football_jobs.h"

namespace samples {

std::vector<Job> footballJobs() {
    return {};
}

}  // namespace samples
