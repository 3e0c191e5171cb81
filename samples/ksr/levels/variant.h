// Further levels from one design: mirrored left to right, shifted, or both.
#pragma once

#include "samples/ksr/levels/design.h"

namespace samples {

struct Variation {
    bool mirrored = false;
    // The shift comes after the mirroring.
    int right = 0;
    int down = 0;
};

/// The solution moves along with the objects, and the tutorials are left out. Throws where the
/// solution could not follow: for a shift along which the map scrolls, and for a mirrored circle.
LevelDesign variantOf(LevelDesign design, const Variation& variation);

}  // namespace samples
