// What the two career modes count in the same way.
#pragma once

#include "hollin/career/saves/stored_fields.h"
#include "hollin/gamesys/shared/match_exchange.h"

inline constexpr int kMatchdaysPerYear = 33;

/// Every fourth year, from the second on, the International Cup takes the place of the league.
constexpr bool isInternationalCupYear(int year) {
    return year % 4 == 2;
}

// A save brings values back within these limits; between saves they may lie outside.
inline constexpr int kMaxAbility = 999;
inline constexpr int kMaxMorale = 100;
inline constexpr int kMaxMoney = 999;     ///< Thousands.
inline constexpr int kMaxRenown = 99999;  ///< Popularity and fame.
inline constexpr int kMaxTeamwork = 999;
inline constexpr int kMaxGPoints = 99999;

/// Stamina comes third here, where the tables and `Player_Info` have technique.
enum eAbilityType : int {
    ABILITY_KICKING = 0,
    ABILITY_SPEED = 1,
    ABILITY_STAMINA = 2,
    ABILITY_TECHNIQUE = 3,
};
/// The abilities as the tables' columns and the screens list them.
inline constexpr std::array<eAbilityType, 4> kAbilitiesInTableOrder = {
    ABILITY_KICKING, ABILITY_SPEED, ABILITY_TECHNIQUE, ABILITY_STAMINA};

/// A stored squad has the team's own eighteen players, then two entries for the created player.
inline constexpr int kTeamSquadEntries = 18;
inline constexpr int kWorkingSquadEntry = 18;
inline constexpr int kStoredSquadEntry = 19;

inline constexpr uint16_t kRestedCondition = 7500;
inline constexpr uint16_t kWorkingEntryCondition = 3500;

/// The break between two years: whoever is tired starts rested.
void restTiredPlayers(SquadConditions& conditions);

/// How often each row of a mode's event condition table has run.
using EventCounters = std::array<uint8_t, 500>;

/// Rows of the item table whose ownership changes a rule.
enum eCareerItem : int32_t {
    ITEM_FIRST_TRAINING_EQUIPMENT = 48,  ///< Four, by ability in table order.
    ITEM_FIRST_ACTIVITY_AID = 59,        ///< Five, by activity.
    ITEM_PLAYER_INSURANCE = 64,
    ITEM_TRAINING_TEAMWORK_AID = 80,
    ITEM_TRAINING_MORALE_AID = 81,
    ITEM_FIRST_TEAM_ACTIVITY_AID = 82,  ///< Four, by activity.
    ITEM_TEAM_INSURANCE = 86,
    ITEM_SUPPORTERS = 95,
    ITEM_ROW_COUNT = 100,
};

/// What a hospital visit has treated.
enum eAilmentBit : int {
    AILMENT_COLD = 1,
    AILMENT_FOOD_POISONING = 2,
    AILMENT_INJURY = 4,
};

/// Treatments still needed. An ailment lasts while its counter is not 0.
struct Ailments {
    static constexpr uint8_t kColdTreatments = 3;
    static constexpr uint8_t kFoodPoisoningTreatments = 3;
    static constexpr uint8_t kInjuryTreatments = 2;
    static constexpr int kIllnessPenalty = 20;
    static constexpr int kInjuryPenalty = 30;

    uint8_t cold = 0;
    uint8_t foodPoisoning = 0;
    uint8_t injury = 0;

    bool ill() const { return cold != 0 || foodPoisoning != 0; }
    bool injured() const { return injury != 0; }
    bool any() const { return ill() || injured(); }

    // The percent of every ability that each costs.
    int coldPenalty() const { return cold != 0 ? kIllnessPenalty : 0; }
    int foodPoisoningPenalty() const { return foodPoisoning != 0 ? kIllnessPenalty : 0; }
    int injuryPenalty() const { return injured() ? kInjuryPenalty : 0; }

    /// Treats once the ailment that is nearest to its cure, among those that need no more than
    /// `mostTreatments`. Returns its `eAilmentBit`, or 0.
    int treatOne(int mostTreatments = UINT8_MAX);
};

/// Matches in a row that were played with an ailment.
struct AilmentRuns {
    int32_t injured = 0;
    int32_t ill = 0;

    void countMatch(const Ailments& ailments);
};

struct YearTeamRecord {
    UnusedBytes<4> unused{};
    uint16_t games = 0;
    uint16_t wins = 0;
    uint16_t draws = 0;
    uint16_t losses = 0;
    uint16_t goalsFor = 0;
    uint16_t goalsAgainst = 0;

    void countMatch(int ownGoals, int opponentGoals);
};

/// `value` less `percent` of it, the share being truncated.
constexpr int lessPercent(int value, int percent) {
    return static_cast<int>(value - int64_t{value} * percent / 100);
}

/// The percent of every ability that low morale costs. None is lost above `contentAbove`.
int moralePenalty(int morale, int contentAbove);
