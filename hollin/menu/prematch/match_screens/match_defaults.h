// The match that the information screen proposes, before the user has changed anything.
#pragma once

#include "hollin/gamesys/shared/match_exchange.h"

/// Completes the pre-match area, which holds the teams and their aces.
void proposeMatch();

/// From the team table.
FormationDigits usualFormationOf(int team);
/// For a footballer of whom no record is kept.
uint16_t randomCondition();
