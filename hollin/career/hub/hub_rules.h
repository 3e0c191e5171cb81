// What the hubs of both careers reckon in the same way.
#pragma once

#include <string>

#include "hollin/career/saves/career_values.h"
#include "hollin/gamesys/data/resource_handles.h"

inline constexpr int kVisibleSubButtons = 4;

/// The first entry of a window of `size` entries, moved as little as will show the cursor.
constexpr int windowFollowing(int cursor, int first, int size) {
    return std::clamp(first, cursor - size + 1, cursor);
}

/// What an action may change a value by: a whole number from `lowest` to `highest`, both included.
struct EffectRange {
    int lowest = 0;
    int highest = 0;

    int roll() const;
};

// What adds to the chance, in percent, that an action is followed by an ailment.
int moraleRisk(int morale);
int actionRisk(int subButton);
/// Whether morale is high enough to cancel the risk.
bool isCarefree(int morale);

// These strike with a chance in percent. They answer the notice, or null when nothing happened.
const char* rollInjury(Ailments& ailments, int chance);
const char* rollIllness(Ailments& ailments, int chance);

/// A line for each `eAilmentBit` of `treated`, with the treatments that it has had so far.
std::string treatmentLines(const Ailments& ailments, int treated, const char* injuryWords);

/// Keeps what the last match has left of each footballer's condition, by his row in the team.
void storeSquadConditions(SquadConditions& conditions, int team);
/// Lets the events of a condition table happen again, but for those that happen once a career.
void clearYearlyEventCounters(EventCounters& counters, eResHandle conditionTable);
