// A squad as the line-up screens list it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hollin/gamesys/shared/match_exchange.h"

/// What moves with a player when two slots are exchanged.
struct LineUpRow {
    std::string name;
    int16_t naturalLine = -1;  ///< A `PlayerLine`.
    /// Kicking, speed, technique and stamina.
    std::array<int16_t, 4> abilities = {-1, -1, -1, -1};
    int16_t goals = -1;
    int16_t assists = -1;
};

struct LineUpView {
    int topRow = 0;  ///< The first one on the screen.
    int count = 0;
    std::array<LineUpRow, kSquadSlots> rows;
};
