/*
 * Looks a formation up by all four digits in order: 4, 3, 3, 0 gives 3.
 */
#include "hollin/gamesys/shared/match_exchange.h"

#include <algorithm>

int formationIndexOf(const FormationDigits& digits, int otherwise) {
    const auto found = std::find(kFormations.begin(), kFormations.end(), digits);
    return found == kFormations.end() ? otherwise : static_cast<int>(found - kFormations.begin());
}
