// What sets the nine boxes apart: two colours and a motif.
#pragma once

#include "samples/toolkit/canvas.h"

namespace samples::art {

struct Theme {
    Color inside;   ///< Behind the levels.
    Color outside;  ///< The box and its cover.
    /// Adds an outline, about 16 in radius, to the path.
    void (*motif)(Canvas&);
};

const Theme& themeOf(int box);

void traceCloud(Canvas& canvas);
void traceFlower(Canvas& canvas);

}  // namespace samples::art
