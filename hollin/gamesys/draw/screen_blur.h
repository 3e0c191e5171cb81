#pragma once

#include <cstdint>

enum EnumBlurType : int32_t {
    BLUR_DIAGONAL = 0,
    BLUR_FOUR_NEIGHBORS = 1,
    BLUR_EIGHT_NEIGHBORS = 2,  ///< Any unknown type as well.
    BLUR_GRAY = 3,
};

/// Blurs the whole screen in place.
void ScreenBlur(EnumBlurType type);
