// The settings, and what the user has won across all modes.
#pragma once

#include "hollin/career/saves/short_mode_blocks.h"

enum eTrophyPlace : int {
    TROPHY_FIRST = 0,
    TROPHY_SECOND = 1,
    TROPHY_THIRD = 2,
};

enum eTutorialFlag : uint8_t {
    TUTORIAL_OFFERED = 1,
    TUTORIAL_REWARDED = 2,
};

/// What opens locked shop items. A league title counts by its year's place in the four-year cycle.
enum eUnlockFlag : int {
    UNLOCK_TITLE_IN_FOURTH_YEAR = 0,
    UNLOCK_INTERNATIONAL_CUP = 1,
    UNLOCK_TITLE_IN_THIRD_YEAR = 2,
    UNLOCK_TITLE_IN_FIRST_YEAR = 3,
    UNLOCK_FLAG_COUNT = 4,
};

enum eLastMode : int32_t {
    LAST_MODE_EXHIBITION = 0,
    LAST_MODE_MY_LEAGUE = 1,
    LAST_MODE_SEASON = 2,
    LAST_MODE_CUP = 3,
    LAST_MODE_MISSIONS = 4,
};

/// The blocks whose CRC the option block keeps. The server is told these numbers.
enum eCheckedBlock : uint8_t {
    CHECKED_NONE = 0,
    CHECKED_MY_LEAGUE = 1,
    CHECKED_SEASON = 2,
    CHECKED_CUP = 3,
    CHECKED_DRAMATIC = 4,
    CHECKED_NETWORK = 5,
};

inline constexpr int kLegendSlotCount = 20;
/// The player of legend slot i is this row + i of the player table.
inline constexpr int kFirstRegisteredLegendId = 1627;

/// A created player whose career has ended, for a season team to sign.
struct LegendSlot {
    uint8_t used = 0;
    uint8_t position = 0;
    uint8_t face = 0;
    uint8_t playerType = 0;
    StoredText<16> name;
    StoredText<30> description;
    StoredText<20> secondText;
    uint8_t hairColour = 0;
    uint8_t skinColour = 0;
    int32_t kicking = 0;
    int32_t speed = 0;
    int32_t technique = 0;
    int32_t stamina = 0;
    int32_t goals = 0;
    int32_t assists = 0;
    int32_t price = 0;          ///< G points.
    int32_t teamworkBonus = 0;  ///< For the team that signs him, as is the next.
    int32_t fameBonus = 0;
};

struct GameOption {
    static constexpr int kVolumeLevels = 6;
    static constexpr int kGameSpeeds = 5;
    static constexpr int kDirectionHoldOptions = 2;

    /// The used slots before the first free one.
    int legendCount() const;
    bool hasFreeLegendSlot() const { return legendCount() < kLegendSlotCount; }
    /// Stores the legend in the first free slot, if there is one, and refreshes the player table.
    void RegisterLegend(const LegendSlot& legend);
    void unlockLeagueTitle(int year);

    uint32_t& checkRecord(eCheckedBlock block) { return checkRecords[block - CHECKED_MY_LEAGUE]; }

    int32_t gPoints = 0;
    std::array<std::array<uint8_t, 4>, CUP_KIND_COUNT> trophies{};  ///< Then by `eTrophyPlace`.
    uint8_t tutorialFlags = 0;
    std::array<uint8_t, UNLOCK_FLAG_COUNT> unlocks{};
    UnusedBytes<3> unused29{};
    int32_t directionHold = 0;  ///< With 1, a released direction key keeps acting for longer.
    UnusedBytes<4> unused36{};
    int32_t effectsVolume = 0;
    int32_t musicVolume = 0;
    int32_t gameSpeed = 0;
    int32_t vibration = 0;  ///< 1 is on.
    uint8_t logoShown = 0;
    UnusedBytes<3> unused57{};
    uint32_t serverSequence = 0;  ///< Issued by the server; it outlasts backup and restore.
    eLastMode lastMode = LAST_MODE_EXHIBITION;
    std::array<uint8_t, kAceCount> acesOwned{};
    std::array<LegendSlot, kLegendSlotCount> legends{};
    StoredText<14> installTime;  ///< Year to second, in digits.
    uint8_t firstGiftSent = 0;
    eCheckedBlock failedCheck = CHECKED_NONE;  ///< The last block that did not match its record.
    HandsetNumberField handsetNumber;
    UnusedBytes<4> unused2260{};
    std::array<uint32_t, CHECKED_NETWORK> checkRecords{};
    UnusedBytes<8> unused2284{};
    /// Where the team selection was last confirmed.
    int32_t teamSelectArea = 0;
    int32_t teamSelectPosition = 0;
    UnusedBytes<512> unused2300{};
};
