#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

/// The job that builds the footballers' animations, their table of layers, and each layer's frames,
/// images and palettes.
void buildFootballers(const Folders& folders);

}  // namespace samples
