// Writes the level files, and the table of their digests that the library compiles in.
#pragma once

#include <array>
#include <string>

#include "ksr/game/shell/catalogue/boxes.h"
#include "samples/toolkit/folders.h"

namespace samples {

/// Each level's XML, by `levelIndex`. An empty text gets no file.
using LevelTexts = std::array<std::string, kLevelCount>;

void writeLevels(const Folders& folders, const LevelTexts& levels);

}  // namespace samples
