// The pieces of hair and headgear that "heads.csv" puts together.
#pragma once

#include <string>
#include <vector>

#include "samples/hollin/footballers/relief.h"

namespace samples {

/// Placed to the right of, ahead of and above the head's middle. Empty for an unknown name.
std::vector<Blob> hairPiece(const std::string& name);

}  // namespace samples
