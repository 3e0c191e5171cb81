/*
 * Shapes one 32-bit draw into an index, a range or a signed fraction.
 */
#include "ksr/engine/foundation/math/random.h"

#include <cstdlib>

uint32_t randomBits() {
    return arc4random();
}

int randomBelow(int count) {
    const uint32_t bits = randomBits();
    return count > 0 ? static_cast<int>(bits % static_cast<uint32_t>(count)) : 0;
}

int randomInRange(int low, int high) {
    return low + randomBelow(high - low + 1);
}

double randomSignedUnit() {
    // A draw of 0 gives -1, and 2^31 gives 0.
    return randomBits() * 0x1p-31 - 1;
}
