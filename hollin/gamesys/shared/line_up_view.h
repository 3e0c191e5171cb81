// A squad as the line-up screens list it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hollin/gamesys/shared/match_exchange.h"

/// What a running match has done to a player.
struct MatchMarks {
    bool booked = false;
    bool sentOff = false;
    bool inSubstitution = false;  ///< One that is recorded, and waits for the next restart.
    bool substitutedOff = false;
};

/// What moves with a player when two slots are exchanged.
struct LineUpRow {
    int32_t id = kNoPlayerId;
    uint16_t condition = 0;
    std::string name;
    int16_t naturalLine = -1;  ///< A `PlayerLine`.
    /// Kicking, speed, technique and stamina.
    std::array<int16_t, 4> abilities = {-1, -1, -1, -1};
    int16_t goals = -1;
    int16_t assists = -1;
    MatchMarks marks;
};

struct LineUpView {
    static constexpr int kRowsOnScreen = 13;
    static constexpr int kNoPick = -1;

    /// Whether a slot holds another player than in that line-up.
    bool differsFrom(const LineUp& lineUp) const {
        for (int slot = 0; slot < count; ++slot) {
            if (rows[slot].id != lineUp[slot]) {
                return true;
            }
        }
        return false;
    }

    int topRow = 0;  ///< The first one on the screen.
    int count = 0;
    int firstPick = kNoPick;  ///< The slot that waits for another to change places with.
    std::array<LineUpRow, kSquadSlots> rows;
};
