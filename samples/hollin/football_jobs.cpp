#include "samples/hollin/football_jobs.h"

#include "samples/hollin/fonts/fonts.h"

namespace samples {

std::vector<Job> footballJobs() {
    return {buildLatinFont, buildHangulFont};
}

}  // namespace samples
