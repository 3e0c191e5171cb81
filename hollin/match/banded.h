// Rules of the form "below this limit, that value".
#pragma once

#include <cstddef>

struct Band {
    int below;
    int value;
};

/// The value of the first band that `amount` lies below, or `beyond`. The limits must rise.
template <size_t Count>
constexpr int banded(int amount, const Band (&bands)[Count], int beyond) {
    for (const Band& band : bands) {
        if (amount < band.below) {
            return band.value;
        }
    }
    return beyond;
}
