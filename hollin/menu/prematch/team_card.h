// The pictures by which the screens show a team. Each is centred in its box.
#pragma once

#include <array>

#include "hollin/platform/runtime/geometry.h"

void drawTeamFlag(TGXRECT box, int team);
void drawTeamName(TGXRECT box, int team);
void drawKit(TGXRECT box, int team, bool away);

/// Where the parts of a team's card go.
struct TeamCardPlaces {
    TGXRECT flag;
    TGXRECT name;
    TGXRECT formation;
    TGXRECT kit;
    std::array<TGXRECT, 4> ratings;
};
