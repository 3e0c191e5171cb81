#pragma once

#include <vector>

#include "samples/toolkit/folders.h"

namespace samples {

/// Everything that the puzzle game's data is made of.
std::vector<Job> puzzleJobs();

}  // namespace samples
