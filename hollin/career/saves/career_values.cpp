/*
 * Holds the counting rules that both careers apply after a match, at a treatment or between years.
 * The functions work only on the values they are given and share no state.
 */
#include "hollin/career/saves/career_values.h"

#include <utility>

void restTiredPlayers(SquadConditions& conditions) {
    constexpr uint16_t kTiredBelow = 5000;
    for (uint16_t& condition : conditions) {
        // 4999 rises to 7500 while 5000 stays, so a player just above the limit starts the year
        // less rested.
        if (condition < kTiredBelow) {
            condition = kRestedCondition;
        }
    }
}

int Ailments::treatOne(int mostTreatments) {
    const std::pair<uint8_t*, eAilmentBit> inOrderOfTies[] = {
        {&cold, AILMENT_COLD}, {&foodPoisoning, AILMENT_FOOD_POISONING}, {&injury, AILMENT_INJURY}};
    uint8_t* nearest = nullptr;
    int treated = 0;
    for (const auto& [counter, bit] : inOrderOfTies) {
        // The strict comparison lets the earlier entry win a tie: with cold 2 and injury 2, the
        // cold is treated and drops to 1. Cured ailments, at 0, are passed over.
        if (*counter != 0 && *counter <= mostTreatments && (!nearest || *counter < *nearest)) {
            nearest = counter;
            treated = bit;
        }
    }
    if (nearest) {
        --*nearest;
    }
    return treated;
}

// One match without the ailment ends its run.
void AilmentRuns::countMatch(const Ailments& ailments) {
    injured = ailments.injured() ? injured + 1 : 0;
    ill = ailments.ill() ? ill + 1 : 0;
}

void YearTeamRecord::countMatch(int ownGoals, int opponentGoals) {
    ++games;
    goalsFor = static_cast<uint16_t>(goalsFor + ownGoals);
    goalsAgainst = static_cast<uint16_t>(goalsAgainst + opponentGoals);
    if (ownGoals > opponentGoals) {
        ++wins;
    } else if (ownGoals < opponentGoals) {
        ++losses;
    } else {
        ++draws;
    }
}

int moralePenalty(int morale, int contentAbove) {
    struct Band {
        int highest;
        int percent;
    };
    // The first band that fits decides, so the order matters: 20 costs 50 per cent, 21 costs 30.
    // Negative morale costs nothing.
    const Band bands[] = {{-1, 0}, {20, 50}, {40, 30}, {contentAbove, 10}};
    for (const Band& band : bands) {
        if (morale <= band.highest) {
            return band.percent;
        }
    }
    return 0;
}
