// Each call draws one number from `arc4random`.
#pragma once

#include <cstdint>

uint32_t randomBits();
/// From 0 to `count - 1`, as the remainder of the drawn number; 0 when `count` is not positive.
int randomBelow(int count);
/// From `low` to `high`, both included.
int randomInRange(int low, int high);
/// In [-1, 1).
double randomSignedUnit();
