/*
 * Clears the pre-match choices and turns them into usable indexes.
 */
#include "hollin/gamesys/shared/pre_match_area.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

void PreMatchArea::reset() {
    static_assert(std::is_trivially_copyable_v<PreMatchArea>);
    const int8_t keptMode = mode;
    // Each byte becomes 0xFF, so signed fields of any width read -1.
    std::memset(static_cast<void*>(this), kNotChosen, sizeof *this);
    mode = keptMode;
}

Tactics PreMatchArea::tacticsOf(int side) const {
    // An unchosen -1 becomes 0.
    return {std::clamp<int>(formationIndex[side], 0, kFormations.size() - 1),
            std::clamp<int>(strategy[side], 0, kStrategyCount - 1)};
}
