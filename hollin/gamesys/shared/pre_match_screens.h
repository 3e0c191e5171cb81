// What the pre-match screens work on, and keep while another screen is shown.
#pragma once

#include <array>
#include <cstdint>

#include "hollin/gamesys/shared/pre_match_area.h"

/// The rows of the match settings screen.
enum MatchOption : int {
    MATCH_OPTION_KITS = 0,
    MATCH_OPTION_LENGTH = 1,
    MATCH_OPTION_DIFFICULTY = 2,
    MATCH_OPTION_TIE_BREAK = 3,
    MATCH_OPTION_PITCH = 4,
    MATCH_OPTION_STADIUM = 5,
    MATCH_OPTION_COUNT = 6,
};

struct PreMatchScreens {
    int hubItem = 0;      ///< Where the match information screen was left.
    int slideOrigin = 0;  ///< The item that its carousel is sliding away from.
    // These two reach the pre-match area only when they are confirmed.
    std::array<int8_t, MATCH_OPTION_COUNT> workingOptions{};
    Tactics workingTactics;
    Tactics shownTactics;
};

/// The legend for whom the line-up screen is to find a place in the season's squad.
struct LegendChoice {
    bool active = false;  ///< The line-up screen clears it.
    int row = 0;          ///< Of the legend table.
};
