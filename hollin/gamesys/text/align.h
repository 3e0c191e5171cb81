#pragma once

#include <cstdint>

/// Which part of a text lies at the position given for it. One of each axis may be combined.
enum EnumGsAlign : int32_t {
    GS_ALIGN_LEFT = 1,
    GS_ALIGN_CENTER = 2,
    GS_ALIGN_RIGHT = 4,
    GS_ALIGN_MIDDLE = 32,
    GS_ALIGN_BOTTOM = 64,
};

constexpr EnumGsAlign operator|(EnumGsAlign a, EnumGsAlign b) {
    return static_cast<EnumGsAlign>(int32_t{a} | int32_t{b});
}
