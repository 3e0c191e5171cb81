#pragma once

#include <algorithm>

#include "hollin/platform/mc/kernel.h"

inline constexpr int kHandsetNumberSize = 12;

/// This platform refuses so short a buffer, so the field is all zeros, in the save files and on the
/// wire alike.
inline void readHandsetNumber(char (&out)[kHandsetNumberSize]) {
    std::fill_n(out, kHandsetNumberSize, '\0');
    MC_knlGetSystemProperty("PHONENUMBER", out, kHandsetNumberSize);
}
