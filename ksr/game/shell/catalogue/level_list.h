// The level files, by `levelIndex`.
#pragma once

#include <array>

#include "ksr/game/shell/catalogue/boxes.h"

class NSString;

extern const std::array<NSString*, kLevelCount> LEVEL_NAMES;
/// The MD5 digest of each file as it was shipped.
extern const std::array<NSString*, kLevelCount> LEVEL_HASHES;
