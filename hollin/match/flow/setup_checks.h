#pragma once

#include "hollin/gamesys/shared/match_exchange.h"

/// A set-up comes from saves and tables. Replaces whatever in it is out of range by a default.
void repairMatchSetup(MatchSetup& setup, int teamRows, int playerRows);
