#pragma once

#include "samples/ksr/levels/design.h"

namespace samples {

/// The file that the game reads, with what a design leaves unsaid filled in.
std::string levelXmlOf(const LevelDesign& design);

}  // namespace samples
