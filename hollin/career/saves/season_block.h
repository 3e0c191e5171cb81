// The career of a managed team.
#pragma once

#include "hollin/career/saves/career_values.h"
#include "hollin/career/saves/competition_records.h"

/// One player of the season squad.
struct Player_Info {
    /// `cap` limits it to `kMaxAbility`; `raw` leaves out teamwork, morale and ailments.
    int GetAbility(eAbilityType type, bool cap, bool raw) const;

    StoredText<16> name;
    int32_t position = 0;  ///< His natural line, 0 keeper to 3 attack.
    UnusedBytes<4> unused20{};
    int32_t goals = 0;
    int32_t yellowCards = 0;
    int32_t redCards = 0;
    int32_t kicking = 0;
    int32_t speed = 0;
    int32_t technique = 0;
    int32_t stamina = 0;
    int32_t id = 0;  ///< A row of the player table, `kCreatedPlayerId` or `kNoPlayerId`.
    int32_t assists = 0;
};

/// Lives in the save manager's season block, whose ailments and team records it reaches.
struct SeasonDirector {
    static constexpr int kOwnTeamwork = -1;
    static constexpr int32_t kNoRank = -1;

    /// With the golden trophy's bonus while that lasts.
    int effectiveTeamwork() const;
    /// The percent of their abilities that players show at this teamwork, or at `kOwnTeamwork`.
    int LowUpTeamWork(int value) const;
    // The percent lost to morale, a cold, food poisoning and an injury.
    int LowerFighting() const;
    int LowerStat1() const;
    int LowerStat2() const;
    int LowerStat3() const;
    bool bStat1_2() const;  ///< The squad is ill.
    bool bStat3() const;    ///< The squad is injured.

    /// An ability after teamwork and all four penalties.
    int abilityInPlay(int ability) const;
    /// One of the four team values in play, capped; -1 for any other index.
    int GetTeamAbility(int index) const;

    /// One day of treatment. Returns the `eAilmentBit` of what was treated, or 0.
    int GoHosipital();
    /// What one training of level 0 to 3 does to morale and to teamwork. Both are random.
    int GetTranningFighting(int level) const;
    int GetTranningTeamWork(int level) const;
    /// What the current run of wins or losses does to morale after a match.
    int streakMoraleBonus() const;
    /// Whether the goal of the year before `year` was met.
    bool bSubJectSuccess() const;
    /// Counts the match that has just ended and opens the next matchday.
    void SetNextRace();

    uint8_t actionAvailable = 0;  ///< One training, activity or hospital visit between two matches.
    uint8_t lossReductionUsed = 0;  ///< The item softened the last year-end loss of teamwork.
    uint8_t lossReductionHeld = 0;
    UnusedBytes<1> unused3{};
    int32_t year = 0;
    int32_t matchday = 0;
    int32_t teamwork = 0;
    int32_t teamworkLossPercent = 0;  ///< At the last year's end.
    int32_t fame = 0;
    int32_t money = 0;     ///< Thousands.
    int32_t yearRank = 0;  ///< `kNoRank` once the yearly income has used it.
    int32_t morale = 0;
    int32_t lastIncome = 0;
    SlotList<10> items{};
    std::array<int32_t, 4> teamValues{};
    int32_t missedGoals = 0;
    uint16_t winsInARow = 0;
    uint16_t lossesInARow = 0;
    AilmentRuns ailmentRuns;
    int32_t goldenTrophyMatches = 0;  ///< Left, as in the next.
    int32_t supporterMatches = 0;
    uint16_t bestWinRun = 0;  ///< Of this year.
    UnusedBytes<2> unused122{};
    uint8_t seasonEndNoticeShown = 0;
    uint8_t newSeasonEventRun = 0;
    uint8_t endingCheckDue = 0;  ///< Set by the year-end reward.
    UnusedBytes<1> unused127{};
};

inline constexpr int kSeasonYears = 15;

struct SeasonBlock {
    bool hasCreatedPlayer() const { return squad[kStoredSquadEntry].id != kNoPlayerId; }

    HandsetNumberField handsetNumber;
    uint8_t active = 0;
    uint8_t kept = 0;           ///< While 0, the ending pays its reward and deletes the file.
    uint8_t goalNoticeDue = 0;  ///< The hub shows the year's goal once.
    UnusedBytes<1> unused15{};
    EventCounters eventCounters{};
    SeasonDirector director;
    League league;
    WorldCup worldCup;
    std::array<Player_Info, kSquadSlots> squad{};
    Ailments ailments;
    UnusedBytes<1> unused4403{};
    ByYear<YearTeamRecord, kSeasonYears> teamRecords;
    SquadConditions conditions{};
    int32_t pendingEnding = 0;  ///< The script row of an ending that has begun, or 0.
    int32_t team = 0;
};
