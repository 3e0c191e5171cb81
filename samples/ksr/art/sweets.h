// The three sweets: a honey drop, a lime jelly and a flower biscuit.
#pragma once

#include "samples/toolkit/canvas.h"

namespace samples::art {

/// About 26 in radius. `skin` is the index into `CANDIES`.
void drawSweet(Canvas& canvas, int skin);

}  // namespace samples::art
