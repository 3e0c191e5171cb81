// What the match settings and the match information screen both show.
#pragma once

#include "hollin/gamesys/shared/pre_match_screens.h"
#include "hollin/menu/ui/menu_content.h"

/// As it stands in the pre-match area.
int confirmedOption(MatchOption option);
void drawOptionValue(TGXRECT box, MatchOption option, int value);
/// The layout itself, and each side's panel, flag, name and kit.
void drawBothSides(const MenuLayout& layout, int kitChoice);
