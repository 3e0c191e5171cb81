#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

/// The job that writes a ".ptc" file for each row of "emitters.csv".
void buildEmitters(const Folders& folders);

}  // namespace samples
