// Whether a block from a file is safe to use: every value that becomes an index lies within what it
// indexes. A block that fails is thrown away, so nothing else is judged, and a record of zeros
// passes.
#pragma once

#include "hollin/career/saves/my_league_block.h"
#include "hollin/career/saves/network_block.h"
#include "hollin/career/saves/season_block.h"

bool indexesAreInBounds(const MyLeagueBlock& block);
bool indexesAreInBounds(const GameOption& option);
bool indexesAreInBounds(const SeasonBlock& block);
bool indexesAreInBounds(const CupBlock& block);
bool indexesAreInBounds(const NetworkBlock& block);

inline bool indexesAreInBounds(const DramaticBlock& /*block*/) {
    return true;
}
inline bool indexesAreInBounds(const NoBackUpBlock& /*block*/) {
    return true;
}
