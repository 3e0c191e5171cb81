/*
 * Works out the risks of a hub action, strikes the player with ailments, words their treatment,
 * and keeps conditions and event counters up to date. The functions hold no state of their own:
 * they change the ailments, conditions or counters handed to them, and the caller adds up the
 * chances and shows the notices that come back.
 */
#include "hollin/career/hub/hub_rules.h"

#include "hollin/career/saves/required_table.h"
#include "hollin/gamesys/maths/random_range.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gfx/random.h"

int EffectRange::roll() const {
    return GenerateRandomValue(lowest, highest);
}

// The bands must stay in rising order, as the first that reaches the morale counts: 10 gives 30
// percent, 11 gives 20, and 51 is past them all and gives 0. The first band gives a negative
// morale no risk.
int moraleRisk(int morale) {
    struct Band {
        int highest;
        int percent;
    };
    constexpr Band kBands[] = {{-1, 0}, {10, 30}, {20, 20}, {30, 15}, {40, 10}, {50, 5}};
    for (const Band& band : kBands) {
        if (morale <= band.highest) {
            return band.percent;
        }
    }
    return 0;
}

int actionRisk(int subButton) {
    constexpr int kRisks[] = {0, 3, 3, 5, 5};
    // The cast turns a negative index into a huge one, so a single comparison catches both ends
    // and gives no risk.
    return static_cast<size_t>(subButton) < std::size(kRisks) ? kRisks[subButton] : 0;
}

bool isCarefree(int morale) {
    constexpr int kCarefreeFrom = 70;
    return morale >= kCarefreeFrom && morale <= kMaxMorale;
}

const char* rollInjury(Ailments& ailments, int chance) {
    // A player who is already injured is not struck again, so the treatments he has had are not
    // lost.
    if (Random(100) >= chance || ailments.injured()) {
        return nullptr;
    }
    ailments.injury = Ailments::kInjuryTreatments;
    return "!CYou have become injured.";
}

const char* rollIllness(Ailments& ailments, int chance) {
    // One illness at a time: while the player is ill, neither a cold nor food poisoning can be
    // added.
    if (Random(100) >= chance || ailments.ill()) {
        return nullptr;
    }
    if (Random(2) == 0) {
        ailments.cold = Ailments::kColdTreatments;
        return "!CYou have caught the flu.";
    }
    ailments.foodPoisoning = Ailments::kFoodPoisoningTreatments;
    return "!CYou have become food poisoned.";
}

// The counts left must already include the treatment being reported. With 3 needed and 1 left, the
// line ends in 2/3.
std::string treatmentLines(const Ailments& ailments, int treated, const char* injuryWords) {
    std::string lines;
    const auto add = [&](eAilmentBit bit, const char* words, int left, int needed) {
        if ((treated & bit) != 0) {
            lines += std::string(lines.empty() ? "!C" : "!N!C") + words + ' ' +
                     std::to_string(needed - left) + '/' + std::to_string(needed);
        }
    };
    add(AILMENT_COLD, "Cold has been cured.", ailments.cold, Ailments::kColdTreatments);
    add(AILMENT_FOOD_POISONING, "Food poisoning has been cured.", ailments.foodPoisoning,
        Ailments::kFoodPoisoningTreatments);
    add(AILMENT_INJURY, injuryWords, ailments.injury, Ailments::kInjuryTreatments);
    return lines;
}

void storeSquadConditions(SquadConditions& conditions, int team) {
    const LineUp& lineUp = CSStatic::SGameDataSet.lineUp.user;
    // With no ace the loop stops short of his slot.
    const int count = lineUp[kAceSlot] == kNoPlayerId ? kAceSlot : kSquadSlots;
    for (int slot = 0; slot < count; ++slot) {
        const int id = lineUp[slot];
        // Ids run through the teams in blocks of kPlayerRowsPerTeam, so taking off the blocks
        // before this team leaves the row within it. The created player has no such row and gets
        // an entry of his own.
        const int entry =
            id == kCreatedPlayerId ? kStoredSquadEntry : id - kPlayerRowsPerTeam * team;
        // This also leaves out an ace and an empty slot.
        if (entry >= 0 && entry < kSquadSlots) {
            conditions[entry] = CSStatic::SGameReturnSet.condition[slot];
        }
    }
}

void clearYearlyEventCounters(EventCounters& counters, eResHandle conditionTable) {
    constexpr int kKeptColumn = 15;
    const TZXLLoader& table = requiredTable(conditionTable);
    // The table and the counters may differ in length; only rows that both have are touched.
    const int rows = std::min<int>(table.GetY(), counters.size());
    for (int row = 0; row < rows; ++row) {
        if (table.GetVal(kKeptColumn, row) == 0) {
            counters[row] = 0;
        }
    }
}
