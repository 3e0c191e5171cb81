/*
 * Holds the few shared sums that are not inline in the header.
 */
#include "hollin/gamesys/maths/game_maths.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "hollin/gamesys/maths/integer_maths.h"

int GetConditionArr(int condition) {
    constexpr std::array<int, 4> kLeastOfClass = {5000, 3000, 2000, 1000};
    // Counts the limits above the condition: 2500 is below 5000 and 3000, so its class is 2.
    return static_cast<int>(std::count_if(kLeastOfClass.begin(), kLeastOfClass.end(),
                                          [condition](int least) { return condition < least; }));
}

int NumberLen(int value) {
    constexpr int kMostDigits = 9;
    // `GsCipher` gives 0 digits for 0, hence the 1.
    const int digits = GsCipher(std::max(value, 1));
    return digits <= kMostDigits ? digits : -1;
}

void SwapMem(void* a, void* b, int size) {
    auto* first = static_cast<uint8_t*>(a);
    std::swap_ranges(first, first + std::max(size, 0), static_cast<uint8_t*>(b));
}
