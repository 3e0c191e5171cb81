#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

/// The job that mixes "effects.csv" and "tunes.csv" into the files "sound/NNN.ogg".
void buildFootballSounds(const Folders& folders);

}  // namespace samples
