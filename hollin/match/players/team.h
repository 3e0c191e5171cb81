// One side of a match: its squad, its formation and its half of the pitch.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "hollin/gamesys/shared/match_exchange.h"
#include "hollin/match/players/player.h"

class TZXLLoader;

/// By `KitColumn`.
using KitBytes = std::array<uint8_t, KIT_COLUMN_COUNT>;

struct TeamKits {
    KitBytes outfield{};
    KitBytes keeper{};

    /// A row that the table lacks gives kits in the images' own colours.
    static TeamKits read(const TZXLLoader& teamTable, int row, int kit);
};

class CScTeam {
public:
    static constexpr int kFarAway = std::numeric_limits<int32_t>::max();

    CScTeam();

    CScPlayer& player(int slot) { return *m_players[slot]; }

    void SetTeamData(const TZXLLoader* teamTable, int teamRow);
    void SetPlayerIdx(const LineUp& ids);
    void SetPlayerData(const TZXLLoader* playerTable, const TeamKits& kits);
    void SetTeamParts(int slot, const TeamKits& kits);
    /// Swaps two footballers. A substitute takes over where the other one stood.
    void ChangePlayer(int a, int b, const TeamKits& kits);

    /// Digits that are no formation of ten field players give 4-4-2.
    void SetFormation(int defenders, int midfielders, int forwards, int fourth);
    void SetFormation(const FormationDigits& digits) {
        SetFormation(digits[DIGIT_DEFENDERS], digits[DIGIT_MIDFIELDERS], digits[DIGIT_FORWARDS],
                     digits[DIGIT_EXTRA]);
    }
    void InitPosition(bool kickOff);
    /// Stands `count` footballers in a row across the pitch. The lengths are in thousandths.
    void DivisionFormation(int first, int xPermille, int spread, int count);
    void DivisionFormVH(int slot);

    char name[kTeamNameBytes + 1] = {};  ///< Both are always terminated.
    char shortName[kTeamCodeBytes + 1] = {};
    int row = 0;
    std::array<int16_t, kSquadSlots> playerIds{};
    FormationDigits formation{};
    int formationKind = 0;  ///< 1 with a fourth line.
    std::array<uint8_t, 4> ratings{};
    uint8_t extra = 0;

    int side = 0;                       ///< 1 when the team attacks positive x.
    int nearest = kPlayersOnPitch - 1;  ///< The slot nearest to where the ball is going,
    int nearestDistance = kFarAway;     ///< and how far he is from there.

private:
    void readPlayer(const TZXLLoader& playerTable, int slot);
    void placeLines(bool kickOff);
    void clearCentreCircle();
    void fillKickOffPlaces();

    /// Each keeps his address when he changes his slot.
    std::array<std::unique_ptr<CScPlayer>, kSquadSlots> m_players;
};
