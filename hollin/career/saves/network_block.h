// The user's online identity, and the totals that the server is told.
#pragma once

#include "hollin/career/saves/option_block.h"

/// Totals of the cup mode's matches.
struct CupPointInfo {
    /// The score of the cup ranking, to which the network block's placings add.
    int GetCupPoint() const;

    int32_t wins = 0;
    int32_t draws = 0;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
};

struct UseCount {
    uint16_t count = 0;
    uint16_t unused = 0;
};

/// The low 16 bits of a career's values when its rank was last recorded in one year.
struct CareerHistoryRow {
    uint16_t rank = 0;
    uint16_t wins = 0;
    uint16_t losses = 0;
    uint16_t money = 0;
    uint16_t gPoints = 0;
    uint16_t renown = 0;  ///< Popularity or fame.
};

struct CupTotals {
    uint16_t played = 0;
    uint16_t won = 0;
    uint16_t runnerUp = 0;
    uint16_t third = 0;
};

struct MissionTotals {
    uint16_t attempts = 0;
    uint16_t successes = 0;
};

/// Each table follows the count of its entries that are sent.
struct NetworkBlock {
    static constexpr int kCountedTeams = 70;
    static constexpr int kHistoryYears = 13;
    using History = ByYear<CareerHistoryRow, kHistoryYears>;

    /// Counts a match outside the careers and cups. A team beyond the table counts for its result
    /// alone.
    void countExhibition(int userTeam, int ownGoals, int opponentGoals);

    HandsetNumberField handsetNumber;
    StoredText<4> version;
    UnusedBytes<6> unused16{};
    uint8_t loginByteA = 0;
    uint8_t loginByteB = 0;
    UnusedBytes<4> unused24{};
    uint32_t serverFileValue = 0;
    uint16_t exhibitionWins = 0;
    uint16_t exhibitionLosses = 0;
    uint8_t teamMatchesSize = 0;
    UnusedBytes<3> unused37{};
    std::array<UseCount, kCountedTeams> teamMatches{};
    uint8_t aceUsesSize = 0;
    UnusedBytes<3> unused321{};
    std::array<UseCount, kAceCount> aceUses{};
    UnusedBytes<16> unused340{};
    uint8_t historySize = 0;  ///< Counts for both histories.
    UnusedBytes<3> unused357{};
    History myLeagueHistory;
    uint8_t unreadHistorySize = 0;
    UnusedBytes<3> unused517{};
    History seasonHistory;
    uint8_t cupTotalsSize = 0;
    UnusedBytes<3> unused677{};
    std::array<CupTotals, CUP_KIND_COUNT> cupTotals{};
    uint8_t missionTotalsSize = 0;
    UnusedBytes<3> unused721{};
    std::array<MissionTotals, kMissionCount> missionTotals{};
    StoredText<12> rankingId;
    StoredText<12> groupName;
    CupPointInfo cupPoints;
};

/// What stays on the handset when everything else goes to the server.
struct NoBackUpBlock {
    HandsetNumberField handsetNumber;
    uint32_t backupAuthentication = 0;
};
