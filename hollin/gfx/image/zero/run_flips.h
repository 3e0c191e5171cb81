// Mirrors validated run codes in place, through a work buffer. When the buffer is too small the
// flip is logged and given up, and the codes stay well-formed.
#pragma once

#include <cstdint>
#include <vector>

/// Works row by row, so the rows above one that does not fit stay mirrored. A row takes 2 bytes,
/// and 6 for each run and 1 for each drawn pixel; the buffer must be larger than that.
void flipRunsLeftRight(std::vector<uint8_t>& codes, std::vector<uint8_t>& buffer);

/// The buffer must be larger than the codes.
void flipRunsUpDown(std::vector<uint8_t>& codes, std::vector<uint8_t>& buffer);
