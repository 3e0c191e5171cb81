#pragma once

#include <vector>

#include "samples/toolkit/folders.h"

namespace samples {

/// Everything that the football game's data is made of.
std::vector<Job> footballJobs();

}  // namespace samples
