// The state of a league year and of a cup, as the save blocks hold it. A team is a row of the team
// table. The competition manager owns the rules.
#pragma once

#include "hollin/career/saves/stored_fields.h"

/// Teams from 0 to one below this can take part in a competition.
inline constexpr int kCompetitionTeamLimit = 80;
inline constexpr int kLeagueSize = 14;
inline constexpr int kPlayOffPlaces = 4;
inline constexpr int kGroupSize = 4;
inline constexpr int32_t kUndecidedTeam = -1;

/// One team's row of a table. A knock-out slot has the same shape and uses `team` alone.
struct TeamRaceBase {
    uint16_t team = 0;
    uint16_t points = 0;  ///< Recomputed by the sorts.
    uint16_t unused = 0;
    uint16_t wins = 0;
    uint16_t draws = 0;
    uint16_t losses = 0;
    uint16_t goalsFor = 0;
    uint16_t goalsAgainst = 0;
};

inline constexpr int kNoSlot = -1;

/// The first of the rows or knock-out slots that holds the team, or `kNoSlot`.
template <size_t Count>
constexpr int slotOf(const std::array<TeamRaceBase, Count>& slots, int team) {
    for (size_t slot = 0; slot < Count; ++slot) {
        if (slots[slot].team == team) {
            return static_cast<int>(slot);
        }
    }
    return kNoSlot;
}

/// A year's placing. In a league year any position of the table is one too.
enum eRank : int {
    RANK_CHAMPION = 1,
    RANK_RUNNER_UP = 2,
    RANK_THIRD = 3,
    RANK_FOURTH = 4,
    RANK_QUARTER_FINALIST = 5,
    RANK_LAST_16 = 6,
    RANK_QUALIFIED = 7,
};

/// By team: 1 for the user's own, and for each that he has met in a friendly this year.
using FriendlyList = std::array<uint8_t, kCompetitionTeamLimit>;

enum eLeaguePhase : int32_t {
    LEAGUE_PHASE_TABLE = 0,
    LEAGUE_PHASE_CHAMPIONSHIP = 1,
    LEAGUE_PHASE_FRIENDLIES = 2,  ///< The league is over for the user.
};

struct League {
    std::array<TeamRaceBase, kLeagueSize> rows{};  ///< By fixture slot.
    /// The first four of the table. These and the next three are `kUndecidedTeam` from the draw on.
    std::array<int32_t, kPlayOffPlaces> playOffPlaces{};
    int32_t firstPlayOffWinner = 0;   ///< Of third against fourth.
    int32_t secondPlayOffWinner = 0;  ///< Of second against the first winner.
    int32_t champion = 0;             ///< Of first against the second winner.
    UnusedBytes<12> unused252{};
    std::array<int32_t, kLeagueSize> order{};  ///< Fixture slots, best first.
    std::array<int32_t, kLeagueSize> slotTeams{};
    FriendlyList friendlies{};
    UnusedBytes<4> unused456{};
    eLeaguePhase phase = LEAGUE_PHASE_TABLE;
    uint8_t drawn = 0;
    uint8_t championshipBegun = 0;
    uint8_t endNoticeDue = 0;  ///< The next friendly screen says once that the season is over.
    UnusedBytes<33> unused467{};
};

enum eCupStage : int32_t {
    CUP_STAGE_QUALIFIERS = 0,
    CUP_STAGE_FINAL_QUALIFIERS = 1,
    CUP_STAGE_GROUPS = 2,
    CUP_STAGE_LAST_16 = 3,
    CUP_STAGE_QUARTER_FINALS = 4,
    CUP_STAGE_SEMI_FINALS = 5,
    CUP_STAGE_FINAL = 6,
    CUP_STAGE_FRIENDLIES = 7,  ///< The user has no cup match.
    CUP_STAGE_THIRD_PLACE = 8,
};

/// Any of the three group stages. Each array is indexed by group x `kGroupSize` + slot.
struct GroupTables {
    int groupCount = 0;
    TeamRaceBase* rows = nullptr;
    int32_t* teams = nullptr;
    int32_t* order = nullptr;
};

template <int Groups>
struct GroupStage {
    static constexpr int kGroupCount = Groups;

    std::array<TeamRaceBase, Groups * kGroupSize> rows{};
    std::array<int32_t, Groups * kGroupSize> teams{};
    std::array<int32_t, Groups * kGroupSize> order{};  ///< Each group's slots 0 to 3, best first.

    GroupTables tables() { return {Groups, rows.data(), teams.data(), order.data()}; }
};

/// Match i is between slots 2i and 2i + 1, and its winner takes slot i of the next round.
template <int Matches>
struct KnockOutRound {
    static constexpr int kMatchCount = Matches;

    std::array<TeamRaceBase, 2 * Matches> slots{};
    int32_t decided = 0;  ///< Matches of this round that have a winner.
};

struct WorldCup {
    eCupStage stage = CUP_STAGE_QUALIFIERS;
    int32_t userGroup = 0;  ///< In the group stage that was sorted last.
    GroupStage<4> qualifiers;
    GroupStage<2> finalQualifiers;
    GroupStage<8> groups;
    KnockOutRound<8> last16;
    KnockOutRound<4> quarterFinals;
    KnockOutRound<2> semiFinals;
    std::array<TeamRaceBase, 2> finalSlots{};
    std::array<TeamRaceBase, 2> thirdPlaceSlots{};
    int32_t finalDecided = 0;
    int32_t champion = 0;  ///< `kUndecidedTeam` from the cup's start until the final.
    int32_t thirdPlaceDecided = 0;
    uint8_t userTookThird = 0;
    uint8_t qualifiersBegun = 0;
    uint8_t finalQualifiersBegun = 0;
    uint8_t groupStageBegun = 0;
    uint8_t knockOutBegun = 0;
    uint8_t friendliesBegun = 0;
    uint8_t endNoticeDue = 0;  ///< As in `League`.
    FriendlyList friendlies{};
    UnusedBytes<81> unused1975{};

    /// No groups for a stage that is not played in groups.
    GroupTables groupTables(int ofStage) {
        switch (ofStage) {
            case CUP_STAGE_QUALIFIERS:
                return qualifiers.tables();
            case CUP_STAGE_FINAL_QUALIFIERS:
                return finalQualifiers.tables();
            case CUP_STAGE_GROUPS:
                return groups.tables();
            default:
                return {};
        }
    }
};
