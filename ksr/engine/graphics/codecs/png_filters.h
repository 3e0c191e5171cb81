#pragma once

#include <cstddef>
#include <cstdint>

/// Undoes the filter of one PNG row in place. `above` is the unfiltered row before it, zeros for
/// the first; `unit` is the bytes per pixel, 1 to 4. False for an unknown filter type.
bool unfilterPngRow(uint8_t filterType, uint8_t* row, const uint8_t* above, size_t rowBytes,
                    int unit);
