// Who plays whom on which day, by the slots into which the teams were drawn.
#pragma once

#include <array>

#include "hollin/career/saves/competition_records.h"

inline constexpr int kLeagueMatchdays = 26;

// The matchdays on which the stages of an International Cup year begin.
inline constexpr int kQualifiersMatchday = 10;
inline constexpr int kFinalQualifiersMatchday = 16;
inline constexpr int kGroupStageMatchday = 22;
inline constexpr int kKnockOutMatchday = 25;
/// In the cup mode the groups begin on matchday 1.
inline constexpr int kCupKnockOutMatchday = 4;

struct Fixture {
    int home = 0;
    int away = 0;
};

using LeagueDay = std::array<Fixture, kLeagueSize / 2>;
using GroupDay = std::array<Fixture, kGroupSize / 2>;

/// Days count from 0. The second half of each table is the first with the sides exchanged.
extern const std::array<LeagueDay, kLeagueMatchdays> LeagueTable;
extern const std::array<GroupDay, 6> CupTable;

/// Whom `team` meets on that day, given the team of each slot; 0 when it does not play.
template <class Table>
int opponentOn(const Table& table, int day, const int32_t* slotTeams, int team) {
    if (day < 0 || day >= static_cast<int>(table.size())) {
        return 0;
    }
    for (const Fixture fixture : table[day]) {
        if (slotTeams[fixture.home] == team || slotTeams[fixture.away] == team) {
            return slotTeams[slotTeams[fixture.home] == team ? fixture.away : fixture.home];
        }
    }
    return 0;
}
