#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

/// From the boxes in levels/: each level's file, its solution as "solutions/1_1.script" and so on,
/// and the table of the files' digests that the library compiles in.
void writeLevels(const Folders& folders);

}  // namespace samples
