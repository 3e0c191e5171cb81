/*
 * Turns the stored values of the season into what counts in play: abilities scaled by teamwork and
 * then cut by morale and ailments, the random effects of training, the bonus for a run of results
 * and the verdict on a year's goal. The director reads its own fields directly but reaches the
 * ailments and the team records through the save manager's season block. A copy of it held
 * elsewhere would therefore mix its own morale and teamwork with the ailments of the shared block.
 */
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/maths/random_range.h"

namespace {

constexpr int kContentMorale = 70;
constexpr int kGoldenTrophyTeamwork = 200;
constexpr int kMostTreatments = 9;

/// For teamwork up to 50, up to 100, and so on to `kMaxTeamwork`.
constexpr int kTeamworkBandWidth = 50;
// Percent by band, the first being 1 to 50. Teamwork of 201 to 250 is the neutral band at 100. The
// 20 entries reach up to 1000, and `LowUpTeamWork` indexes them unchecked, so `kMaxTeamwork` must
// not grow past that without more entries.
constexpr int kTeamworkFactors[] = {60,  70,  80,  90,  100, 102, 105, 107, 110, 112,
                                    115, 117, 120, 122, 125, 127, 130, 132, 135, 137};
constexpr int kBoostedTeamworkFactor = 140;

struct Range {
    int lowest;
    int highest;
};
using RangesByLevel = std::array<Range, 4>;
constexpr RangesByLevel kTrainingMorale = {{{-10, -5}, {-15, -10}, {-20, -15}, {-25, -20}}};
constexpr RangesByLevel kTrainingTeamwork = {{{3, 4}, {4, 7}, {7, 10}, {10, 13}}};
constexpr int kTrainingAidBonus = 2;

struct SeasonGoal {
    int worstRank;
    int leastWins;
    int leastWinRun;
};
// A wins or win-run goal of -1 is met by any count, so those two need no test of their own. A rank
// is better when lower, so `worstRank` has to be compared with `kAny` explicitly.
constexpr int kAny = -1;
// The first entry is year 1: rank 10 or better. Year 3 asks for 15 wins and year 5 for a run of 6.
// The table ends at year 13, so the last two of the `kSeasonYears` have no goal.
constexpr ByYear<SeasonGoal, 13> kSeasonGoals = {{{
    {10, kAny, kAny},
    {7, kAny, kAny},
    {kAny, 15, kAny},
    {7, kAny, kAny},
    {kAny, kAny, 6},
    {5, kAny, kAny},
    {kAny, 20, kAny},
    {4, kAny, kAny},
    {kAny, kAny, 10},
    {4, kAny, kAny},
    {2, kAny, kAny},
    {kAny, 25, kAny},
    {1, kAny, kAny},
}}};

SeasonBlock& season() {
    return CScSaveMgr::instance().m_season;
}

// A level outside the table has no effect at all, not even the aid's bonus. The aid shifts the
// whole range: morale for level 0 goes from -10 to -5 without it and from -8 to -3 with it.
int drawTrainingEffect(const RangesByLevel& ranges, int level, bool aided) {
    if (level < 0 || level >= static_cast<int>(ranges.size())) {
        return 0;
    }
    const Range range = ranges[level];
    return GenerateRandomValue(range.lowest, range.highest) + (aided ? kTrainingAidBonus : 0);
}

}  // namespace

int Player_Info::GetAbility(eAbilityType type, bool cap, bool raw) const {
    // `type` indexes this list directly, so the order has to follow `eAbilityType` and not the
    // fields of `Player_Info`, where technique comes before stamina.
    const int32_t byType[] = {kicking, speed, stamina, technique};
    const int value = raw ? byType[type] : season().director.abilityInPlay(byType[type]);
    return cap ? std::min(value, kMaxAbility) : value;
}

int SeasonDirector::effectiveTeamwork() const {
    return teamwork + (goldenTrophyMatches > 0 ? kGoldenTrophyTeamwork : 0);
}

int SeasonDirector::LowUpTeamWork(int value) const {
    if (value == kOwnTeamwork) {
        value = effectiveTeamwork();
    }
    if (value > kMaxTeamwork) {
        return kBoostedTeamworkFactor;
    }
    // The minus 1 keeps the upper end of a band inside it: 50 gives 49 / 50 = 0, so 60 percent,
    // and 51 gives 50 / 50 = 1, so 70. Raising the value to 1 first puts zero and negative
    // teamwork in the lowest band.
    return kTeamworkFactors[(std::max(value, 1) - 1) / kTeamworkBandWidth];
}

int SeasonDirector::LowerFighting() const {
    return moralePenalty(morale, kContentMorale);
}

int SeasonDirector::LowerStat1() const {
    return season().ailments.coldPenalty();
}

int SeasonDirector::LowerStat2() const {
    return season().ailments.foodPoisoningPenalty();
}

int SeasonDirector::LowerStat3() const {
    return season().ailments.injuryPenalty();
}

bool SeasonDirector::bStat1_2() const {
    return season().ailments.ill();
}

bool SeasonDirector::bStat3() const {
    return season().ailments.injured();
}

// Teamwork comes first, multiplied in 64 bits so that a large ability cannot overflow: 200 at
// teamwork 120 gives 200 * 80 / 100 = 160. The penalties then follow one by one, each applied to
// what the one before has left, so they do not simply add up.
int SeasonDirector::abilityInPlay(int ability) const {
    auto value = static_cast<int>(int64_t{ability} * LowUpTeamWork(kOwnTeamwork) / 100);
    for (const int penalty : {LowerFighting(), LowerStat1(), LowerStat2(), LowerStat3()}) {
        value = lessPercent(value, penalty);
    }
    return value;
}

int SeasonDirector::GetTeamAbility(int index) const {
    if (index < 0 || index >= static_cast<int>(teamValues.size())) {
        return -1;
    }
    return std::min(abilityInPlay(teamValues[index]), kMaxAbility);
}

int SeasonDirector::GoHosipital() {
    return season().ailments.treatOne(kMostTreatments);
}

int SeasonDirector::GetTranningFighting(int level) const {
    return drawTrainingEffect(kTrainingMorale, level, items.holds(ITEM_TRAINING_MORALE_AID));
}

int SeasonDirector::GetTranningTeamWork(int level) const {
    return drawTrainingEffect(kTrainingTeamwork, level, items.holds(ITEM_TRAINING_TEAMWORK_AID));
}

// Judges the year that has ended, so `year` must already have moved on; a year without a goal
// counts as met. `yearRank` and `bestWinRun` must still hold that year's values: `kNoRank` is -1
// and would pass any rank goal, and the season's hub clears the best run on matchday 1.
bool SeasonDirector::bSubJectSuccess() const {
    const int judgedYear = year - 1;
    if (!kSeasonGoals.holds(judgedYear)) {
        return true;
    }
    const SeasonGoal goal = kSeasonGoals.of(judgedYear);
    return (goal.worstRank == kAny || yearRank <= goal.worstRank) &&
           season().teamRecords.of(judgedYear).wins >= goal.leastWins &&
           bestWinRun >= goal.leastWinRun;
}

void SeasonDirector::SetNextRace() {
    ailmentRuns.countMatch(season().ailments);
    actionAvailable = 1;
}

// Three wins in a row give 2 and nine or more give 4; two losses give -2. The losses are looked at
// only when the wins give nothing, so the two are never added together.
int SeasonDirector::streakMoraleBonus() const {
    // By the length of the run; the last entry also stands for longer ones.
    constexpr std::array<int, 10> kForWins = {0, 0, 0, 2, 2, 2, 3, 3, 3, 4};
    constexpr std::array<int, 10> kForLosses = {0, 0, -2, -3, -3, -3, -4, -4, -4, -5};
    const auto bonusOf = [](const auto& table, size_t run) {
        return table[std::min(run, table.size() - 1)];
    };
    const int forWins = bonusOf(kForWins, winsInARow);
    return forWins != 0 ? forWins : bonusOf(kForLosses, lossesInARow);
}
