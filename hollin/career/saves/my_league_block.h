// The career of the created player.
#pragma once

#include "hollin/career/saves/career_values.h"
#include "hollin/career/saves/competition_records.h"

/// The four kinds of wear, each named for the ability that it raises.
enum eWearKind : int {
    WEAR_TECHNIQUE = 0,  ///< Worn on the head, in place of the face.
    WEAR_STAMINA = 1,
    WEAR_SPEED = 2,
    WEAR_KICKING = 3,
    WEAR_KIND_COUNT = 4,
};

enum ePlusSkill : int32_t {
    PLUS_SKILL_WIDER_CARD_ROLL = 0,  ///< Fewer of his fouls draw a card.
    PLUS_SKILL_KICKING = 1,
    PLUS_SKILL_TECHNIQUE = 2,
    PLUS_SKILL_STAMINA = 3,
    PLUS_SKILL_SPEED = 4,
    PLUS_SKILL_ALL_ABILITIES = 5,
};

enum eMinusSkill : int32_t {
    MINUS_SKILL_KICKING = 0,
    MINUS_SKILL_NARROWER_CARD_ROLL = 1,  ///< More of his fouls draw a card.
    MINUS_SKILL_STAMINA = 2,
    MINUS_SKILL_POPULARITY = 3,  ///< This and the next cost a point in each judgement.
    MINUS_SKILL_MORALE = 4,
    MINUS_SKILL_ALL_ABILITIES = 5,
};

inline constexpr int kSkillsOfEachSign = 6;
inline constexpr int kSuperShotCount = 4;
inline constexpr int kNoSkill = -1;

enum eSuperShotRefusal : int32_t {
    SUPER_SHOT_NOT_REFUSED = 0,
    SUPER_SHOT_NEEDS_POPULARITY = 1,
    SUPER_SHOT_NEEDS_PREVIOUS = 2,
    SUPER_SHOT_ALREADY_LEARNED = 3,
    SUPER_SHOT_NEEDS_G_POINTS = 4,
};

/// The subjects of the nickname table's conditions.
enum eCareerValue : int {
    CAREER_YEAR = 1,
    CAREER_MATCHDAY = 2,
    CAREER_RANDOM_PERCENT = 3,
    CAREER_MONEY = 4,
    CAREER_G_POINTS = 5,
    CAREER_MORALE = 6,
    CAREER_WINS_IN_A_ROW = 7,
    CAREER_LOSSES_IN_A_ROW = 8,
    CAREER_KICKING = 9,
    CAREER_SPEED = 10,
    CAREER_TECHNIQUE = 11,
    CAREER_STAMINA = 12,
    CAREER_COLD = 13,
    CAREER_FOOD_POISONING = 14,
    CAREER_INJURY = 15,
    CAREER_POPULARITY = 16,
    CAREER_TRAININGS = 17,
    CAREER_ACTIVITIES = 18,
    CAREER_WEAR_PURCHASES = 19,
    CAREER_PERMANENT_PURCHASES = 20,
    CAREER_CONSUMABLE_PURCHASES = 21,
    CAREER_LAST_MATCH_GOALS = 22,
    CAREER_SEASON_GOALS = 23,
    CAREER_SPARE_VALUE = 24,
    CAREER_LAST_MATCH_ASSISTS = 25,
    CAREER_SEASON_ASSISTS = 26,
    CAREER_GOALS_AND_ASSISTS = 27,
};

using Nickname = StoredText<30>;

/// Lives in the save manager's my-league block, whose other fields some of its operations reach.
struct MyLeaguePlayer {
    static constexpr uint16_t kCreatedPosition = 3;  ///< A forward.
    static constexpr int kPositionChoices = 6;
    static constexpr int kTypeCount = 4;
    static constexpr int kFaceCount = 7;
    static constexpr int kSkinColourCount = 3;
    static constexpr int kHairColourCount = 6;

    /// With skills and wear. `cap` limits it to `kMaxAbility`; `raw` leaves out what morale and
    /// ailments cost.
    int GetAbility(eAbilityType type, bool cap, bool raw) const;
    // The percent lost to morale, a cold, food poisoning and an injury.
    int LowerFighting() const;
    int LowerStat1() const;
    int LowerStat2() const;
    int LowerStat3() const;

    void MyResult(int assists, int goals);
    /// Enters the match that has just ended and opens the next matchday.
    void SetNextRace();
    /// An `eCareerValue`, or -1 for any other subject.
    int GetValue(int subject) const;

    /// The next skill that he has earned, or `kNoSkill`.
    int GetPlusSkill() const;
    int GetMinusSkill() const;
    /// Leaves the reason in `superShotRefusal`.
    bool AceSkillCanLearn(int skill);
    /// Counts one training, and returns how many the skill takes in all.
    int AceSkillTrainning(int skill);

    void SetNickName(std::string_view text);
    /// One day of treatment. Returns the `eAilmentBit`s of what was treated.
    int GoHosipital();

    UnusedBytes<1> unused0{};
    StoredText<30> name;
    Nickname nickname;
    std::array<uint8_t, 50> nicknamesEarned{};  ///< By row of the nickname table.
    Ailments ailments;
    uint16_t year = 0;
    uint16_t matchday = 0;
    UnusedBytes<6> unused118{};
    int32_t money = 0;  ///< Thousands.
    int32_t popularity = 0;
    int32_t morale = 0;
    int16_t salary = 0;                  ///< Of the last payday.
    uint16_t unreadHundred = 0;          ///< 100 in every career.
    std::array<int16_t, 4> abilities{};  ///< By `eAbilityType`, without any bonus or penalty.
    int32_t yearRank = 0;
    uint16_t position = 0;
    uint16_t playerType = 0;  ///< A row of the base table.
    uint8_t face = 0;
    uint8_t skinColour = 0;  ///< The creation screen's second further value.
    UnusedBytes<1> unused158{};
    uint8_t hairColour = 0;                                            ///< Its first further value.
    SlotList<WEAR_KIND_COUNT> wornItems{};                             ///< By `eWearKind`.
    std::array<std::array<uint8_t, 13>, WEAR_KIND_COUNT> wearOwned{};  ///< By kind, then by item.
    uint16_t matchesWithoutGoal = 0;
    uint16_t winsInARow = 0;
    uint16_t lossesInARow = 0;
    /// A second count of both runs. The minus skills watch these losses, and their cure resets
    /// them.
    uint16_t skillWinsInARow = 0;
    uint16_t skillLossesInARow = 0;
    UnusedBytes<2> unused238{};
    SlotList<4> trainingEquipment{};
    SlotList<6> permanentItems{};
    SlotList<kSkillsOfEachSign> plusSkills{};
    SlotList<kSkillsOfEachSign> minusSkills{};
    int32_t trainingsThisYear = 0;
    int32_t activitiesThisYear = 0;
    int32_t wearPurchases = 0;
    int32_t permanentPurchases = 0;
    int32_t consumablePurchases = 0;
    int32_t trainingsLastYear = 0;
    int32_t activitiesLastYear = 0;
    int32_t lastMatchAssists = 0;
    int32_t seasonAssists = 0;
    int32_t goalsAndAssists = 0;  ///< Unlike its two parts, never reset.
    int32_t lastMatchGoals = 0;
    int32_t seasonGoals = 0;
    int32_t spareValue = 0;  ///< A nickname condition may test it; nothing writes it.
    eSuperShotRefusal superShotRefusal = SUPER_SHOT_NOT_REFUSED;
    std::array<uint8_t, kSuperShotCount> superShotsLearned{};
    std::array<int32_t, kSuperShotCount> superShotTrainings{};
    int32_t currentSuperShot = 0;  ///< Or `kNoSkill`.
    AilmentRuns ailmentRuns;
    uint8_t actionAvailable = 0;     ///< One training or activity is allowed between two matches.
    uint8_t minusSkillsBlocked = 0;  ///< From their cure until the next match.
    uint8_t endingCheckDue = 0;      ///< Set by the year-end reward.
    UnusedBytes<1> unused419{};
};

/// A career ends at the start of year 14.
inline constexpr int kMyLeagueYears = 14;

struct YearlyPlayerRecords {
    using Counts = ByYear<uint16_t, kMyLeagueYears>;

    Counts goals;
    Counts games;
    Counts shots;
    Counts passes;
    Counts completedPasses;
    Counts fouls;
    Counts yellowCards;
    Counts redCards;
    Counts assists;
};

struct MyLeagueBlock {
    HandsetNumberField handsetNumber;
    uint8_t playerCreated = 0;
    uint8_t kept = 0;  ///< The ending found no free legend slot, and pays no further reward.
    UnusedBytes<2> unused14{};
    MyLeaguePlayer player;
    EventCounters eventCounters{};
    League league;
    WorldCup worldCup;
    ByYear<Nickname, kMyLeagueYears> nicknames;
    YearlyPlayerRecords playerRecords;
    ByYear<YearTeamRecord, kMyLeagueYears> teamRecords;
    SquadConditions conditions{};  ///< The created player's is at `kStoredSquadEntry`.
    int32_t pendingEnding = 0;     ///< The script row of an ending that has begun, or 0.
    int32_t team = 0;              ///< His club.
};
