/*
 * Declares the jobs that synthesise the puzzle game's effects and tunes.
 */
#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

void writePuzzleEffects(const Folders& folders);
void writePuzzleTunes(const Folders& folders);

}  // namespace samples
