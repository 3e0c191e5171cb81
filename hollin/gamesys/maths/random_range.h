#pragma once

#include "hollin/gfx/random.h"

/// Both ends are included.
inline int GenerateRandomValue(int lowest, int highest) {
    return lowest + Random(highest - lowest + 1);
}
