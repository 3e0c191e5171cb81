// What the picture targets share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ksr/engine/foundation/strings/ns_string.h"

namespace fuzz {

/// Loads the file as a texture through the resource manager, as the game does, and draws it whole
/// and by quads.
void drawPicture(const unichar* path, const uint8_t* data, size_t size);

}  // namespace fuzz
