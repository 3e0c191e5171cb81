// Reads the text that describes one box of levels. README.md beside this file gives its form.
#pragma once

#include "samples/ksr/levels/design.h"

namespace samples {

/// The box's levels in their order, variants included. Throws, naming `fileName` and the line.
std::vector<LevelDesign> readBox(const std::string& fileName, const std::string& text);

}  // namespace samples
