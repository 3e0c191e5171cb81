#pragma once

#include <gmock/gmock.h>

#include "ksr/engine/foundation/math/vector.h"

inline void PrintTo(Vector vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

namespace support {

/// A `Vector` within a hundredth of a unit of (x, y).
MATCHER_P2(IsAt, x, y, "") {
    return vectDistance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

}  // namespace support
