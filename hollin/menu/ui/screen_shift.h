#pragma once

#include <cstdint>

struct CGcxScreenBuffer;

/// Moves the picture below the reserved rows, leaving black behind. A vertical shift is one row
/// longer than `dy`.
void ScreenShift(CGcxScreenBuffer* screen, int dx, int dy);
/// The freed bytes become 0 or, with `rotate`, those that were pushed out.
void bb_memshift(void* buffer, uint32_t length, uint32_t shift, bool towardsStart, bool rotate);
