// What the sprite targets share.
#pragma once

#include <cstdint>

#include "tests/fuzz/fuzz_target.h"

namespace fuzz {

/// Opens the file as a package with the `GXPZX_PART_` bits given, from the assets and again from
/// storage, and draws every frame and plays every animation that loads.
void drawPackage(const uint8_t* data, size_t size, uint32_t parts);

}  // namespace fuzz
