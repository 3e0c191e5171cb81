// The teams of "teams.csv", and the jobs that make the game's files from them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "hollin/gamesys/shared/match_exchange.h"
#include "samples/toolkit/folders.h"

namespace samples {

/// Numbers of kit colours.
using ColourTrio = std::array<int, 3>;

inline constexpr std::array<const char*, 4> kAbilityColumns = {"kicking", "speed", "technique",
                                                               "stamina"};

struct Team {
    std::string name;
    std::string code;
    std::array<ColourTrio, 3> kits{};  ///< Home, away, keeper; each is shirt, shorts, socks.
    FormationDigits formation{};
    std::array<int, kAbilityColumns.size()> ratings{};
    std::string flagPattern;
    ColourTrio flagColours{};
};

std::vector<Team> readTeams(const Folders& folders);

void buildTeamTable(const Folders& folders);
void buildKitClashTable(const Folders& folders);
void buildPlayerTable(const Folders& folders);
void buildFlags(const Folders& folders);
void buildKitPictures(const Folders& folders);

}  // namespace samples
