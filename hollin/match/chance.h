// The match's ways of asking `Random`. Each call draws exactly one number.
#pragma once

#include "hollin/gfx/random.h"
#include "hollin/match/pitch.h"

inline bool happens(int chanceInThousand) {
    return Random(1000) < chanceInThousand;
}

inline int randomSign() {
    return DirF[Random(2)];
}

/// From `-reach` to `reach`.
inline int randomWithin(int reach) {
    return Random(2 * reach + 1) - reach;
}

/// Two draws: a size below `limit`, then its sign.
inline int randomSigned(int limit) {
    const int size = Random(limit);
    return randomSign() * size;
}

/// Two draws: whether a number below `ours` beats one below `theirs`.
inline bool outdraws(int ours, int theirs) {
    const int drawn = Random(ours);
    return drawn > Random(theirs);
}
