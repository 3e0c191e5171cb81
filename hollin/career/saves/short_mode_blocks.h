// The running cup and the results of the dramatic missions.
#pragma once

#include "hollin/career/saves/career_values.h"
#include "hollin/career/saves/competition_records.h"

/// Rows of the cup table.
enum eCupKind : int32_t {
    CUP_INTERNATIONAL = 0,
    CUP_EUROPEAN = 1,
    CUP_AMERICAN = 2,
    CUP_ASIAN = 3,
    CUP_TORVANE = 4,
    CUP_KIND_COUNT = 5,
};

struct CupBlock {
    HandsetNumberField handsetNumber;
    uint8_t started = 0;
    UnusedBytes<3> unused13{};
    eCupKind kind = CUP_INTERNATIONAL;
    int32_t lengthOption = 0;  ///< Of its matches, 0 to 3.
    int32_t levelMark = 0;
    int32_t prize = 0;  ///< G points.
    int32_t team = 0;   ///< The user's.
    int32_t matchday = 0;
    WorldCup worldCup;
    SquadConditions conditions{};
};

inline constexpr int kMissionCount = 20;

struct DramaticBlock {
    HandsetNumberField handsetNumber;
    std::array<int32_t, kMissionCount> clearCounts{};
    UnusedBytes<120> unused92{};
};
