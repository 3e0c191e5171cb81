#pragma once

#include "samples/ksr/levels/design.h"

namespace samples {

/// The solution as a script for the desktop shell (docs/scripts.md), to be played from the moment
/// that the level starts. It holds only `wait`, `down`, `move` and `up`.
std::string solutionScriptOf(const LevelDesign& design);

}  // namespace samples
