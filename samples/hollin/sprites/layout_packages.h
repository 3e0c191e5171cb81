#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

/// The job that builds every sprite package that the layouts under art/ describe.
void buildLayoutPackages(const Folders& folders);

}  // namespace samples
