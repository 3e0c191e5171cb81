#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

/// Turns "menu_strings.csv" into the game's strings file.
void writeMenuStrings(const Folders& folders);

}  // namespace samples
