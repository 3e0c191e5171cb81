// How the levels are divided into boxes, which the code also calls packs. Both count from 0.
#pragma once

#include <string>

inline constexpr int kBoxCount = 9;
inline constexpr int kLevelsPerBox = 25;
inline constexpr int kLevelCount = kBoxCount * kLevelsPerBox;
inline constexpr int kLastBox = kBoxCount - 1;
inline constexpr int kLastLevelInBox = kLevelsPerBox - 1;
inline constexpr int kStarsPerLevel = 3;

/// The level's place in `LEVEL_NAMES` and `LEVEL_HASHES`.
constexpr int levelIndex(int box, int level) {
    return box * kLevelsPerBox + level;
}

/// File names count from 1.
inline std::string levelFileName(int box, int level) {
    return std::to_string(box + 1) + "_" + std::to_string(level + 1) + ".xml";
}
