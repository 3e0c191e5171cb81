#pragma once

#include <algorithm>

struct _NSRange {
    int location = 0;
    int length = 0;
};

/// The part of `range` that lies within 0 to `size`.
constexpr _NSRange clampRange(_NSRange range, int size) {
    const long long first = std::clamp(range.location, 0, size);
    const long long end = static_cast<long long>(range.location) + range.length;
    const long long last = std::clamp<long long>(end, first, size);
    return {static_cast<int>(first), static_cast<int>(last - first)};
}
