/*
 * Fills the shared pre-match area with a proposed match: options, stadium, strategies, squads with
 * their conditions, and formations. `proposeMatch` drives it. For a known mode it first gathers
 * what that mode changes and fills in options and squads from it; formations, the entry lists and
 * the special players follow for the user's side. The order matters, because the created player is
 * placed by the number of forwards in the formation, and the ace must then avoid the slot he was
 * given.
 */
#include "hollin/menu/prematch/match_screens/match_defaults.h"

#include <utility>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/random.h"
#include "hollin/match/match_records.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

constexpr int kUsualLength = 1;
constexpr int kMyLeagueLength = 0;
// Well below the 6000 to 8500 that `randomCondition` draws for other players.
constexpr uint16_t kAceCondition = 3500;

// Years 1 to 3 are easy, 4 to 6 normal and 7 onwards hard. A year below 1 also counts as hard.
Difficulty difficultyOfYear(int year) {
    constexpr int kLastEasyYear = 3;
    constexpr int kLastNormalYear = 6;
    if (year < 1 || year > kLastNormalYear) {
        return DIFFICULTY_HARD;
    }
    return year <= kLastEasyYear ? DIFFICULTY_EASY : DIFFICULTY_NORMAL;
}

/// What differs between the modes that play through these screens.
struct ModeDefaults {
    int lengthOption = kUsualLength;
    Difficulty difficulty = DIFFICULTY_EASY;
    bool withCreatedPlayer = false;
    const SquadConditions* conditions = nullptr;  ///< The user's; null when they are drawn.
};

// The conditions are pointers into the save manager's own data, not copies, so they show the saves
// as they are when `fillSquads` reads them. A mode without a case gets the plain defaults, and so
// drawn conditions.
ModeDefaults defaultsOf(int mode) {
    const CScSaveMgr& saves = CScSaveMgr::instance();
    switch (mode) {
        case MODE_MY_LEAGUE:
            return {kMyLeagueLength, difficultyOfYear(saves.m_myLeague.player.year), true,
                    &saves.m_myLeague.conditions};
        case MODE_SEASON:
            return {kUsualLength, difficultyOfYear(saves.m_season.director.year),
                    saves.m_season.hasCreatedPlayer(), &saves.m_season.conditions};
        case MODE_CUP:
            return {saves.m_cup.lengthOption, DIFFICULTY_EASY, false, &saves.m_cup.conditions};
        default:
            return {};
    }
}

void chooseOptions(PreMatchArea& match, int mode, const ModeDefaults& defaults) {
    match.lengthOption = static_cast<int8_t>(defaults.lengthOption);
    match.difficulty = defaults.difficulty;
    // Only an exhibition resets the tie-break; in other modes the value already in the area
    // stands.
    if (mode == MODE_EXHIBITION) {
        match.tieBreak = TIE_BREAK_NONE;
    }
    match.pitchOption = PreMatchArea::kRandomPitch;
    match.stadium = static_cast<int8_t>(Random(kStadiumCount));
    match.strategy = {kBalancedStrategy, kBalancedStrategy};
}

void fillSquads(PreMatchArea& match, int mode, const ModeDefaults& defaults) {
    // Without a created player the loop stops before his slot, and nothing is written there.
    const int slots = defaults.withCreatedPlayer ? kSquadSlots : kCreatedPlayerSlot;
    for (int slot = 0; slot < slots; ++slot) {
        match.condition.user[slot] =
            defaults.conditions ? (*defaults.conditions)[slot] : randomCondition();
        match.condition.opponent[slot] = randomCondition();
    }
    // In a season the user's ids come from the saved squad, which may hold legends; otherwise they
    // are the team's consecutive table rows. The ace's slot is left out, and its condition is set
    // after the loop above so that no drawn or saved value stays there.
    for (int slot = 0; slot < kAceSlot; ++slot) {
        match.lineUp.user[slot] = mode == MODE_SEASON
                                      ? CScSaveMgr::instance().m_season.squad[slot].id
                                      : match.team.user * kPlayerRowsPerTeam + slot;
        match.lineUp.opponent[slot] = match.team.opponent * kPlayerRowsPerTeam + slot;
    }
    match.condition.user[kAceSlot] = kAceCondition;
    if (defaults.withCreatedPlayer) {
        match.lineUp.user[kCreatedPlayerSlot] = kCreatedPlayerId;
    }
}

// The index is looked up from the digits, so they have to be stored first.
void takeUsualFormations(PreMatchArea& match) {
    for (int side = 0; side < kTeamCount; ++side) {
        match.formation[side] = usualFormationOf(match.team[side]);
        match.formationIndex[side] = static_cast<int16_t>(
            formationIndexOf(match.formation[side], match.formationIndex[side]));
    }
}

// Condition belongs to the player, not to the slot, so it moves with the id.
void exchangeSlots(PreMatchArea& match, int a, int b) {
    std::swap(match.lineUp.user[a], match.lineUp.user[b]);
    std::swap(match.condition.user[a], match.condition.user[b]);
}

void bringOnCreatedPlayer(PreMatchArea& match) {
    // The forwards hold the last slots of the eleven: with two of them the bounds are 9 and 10.
    // Clamping to at least 1 keeps the range from being empty, and to at most 10 keeps the
    // keeper's slot 0 out of it.
    const int forwards = std::clamp(match.formation.user[DIGIT_FORWARDS], 1, kPlayersOnPitch - 1);
    exchangeSlots(
        match, kCreatedPlayerSlot,
        CScMenuUtility::GenerateRandomValue(kPlayersOnPitch - forwards, kPlayersOnPitch - 1));
}

/// In place of the foremost player who is not the created one.
void bringOnAce(PreMatchArea& match) {
    // If the created player is in slot 10, the ace takes slot 9; otherwise he takes slot 10. The
    // player he displaces moves to the ace's slot.
    int slot = kPlayersOnPitch - 1;
    while (slot > 0 && match.lineUp.user[slot] == kCreatedPlayerId) {
        --slot;
    }
    exchangeSlots(match, slot, kAceSlot);
}

}  // namespace

// The digits stand in consecutive columns, in the same order as in `FormationDigits`.
FormationDigits usualFormationOf(int team) {
    FormationDigits digits{};
    int column = TEAM_COLUMN_FORMATION;
    for (int32_t& digit : digits) {
        digit = menuValue(RES_XLS_TEAM, column++, team);
    }
    return digits;
}

uint16_t randomCondition() {
    constexpr int kLowest = 6000;
    constexpr int kHighest = 8500;
    return static_cast<uint16_t>(CScMenuUtility::GenerateRandomValue(kLowest, kHighest));
}

void proposeMatch() {
    PreMatchArea& match = CScProtocol::instance().m_preMatch;
    const int mode = CScProtocol::instance().m_nMenuMode;
    // Outside these modes the options and squads already in the area are kept, but formations are
    // still refreshed and the ace still brought on.
    if (mode >= MODE_EXHIBITION && mode <= MODE_CUP) {
        const ModeDefaults defaults = defaultsOf(mode);
        chooseOptions(match, mode, defaults);
        fillSquads(match, mode, defaults);
    }
    CScCommonUI::UniSelecter(match.team.user, match.team.opponent);
    takeUsualFormations(match);
    if (mode == MODE_SEASON) {
        CScCommonUI::MAKE_ENTRY_Season();
    } else if (mode == MODE_CUP || mode == MODE_MY_LEAGUE) {
        CScCommonUI::MAKE_ENTRY_MyLeague();
    }
    // Must come before `bringOnAce`, which looks for the created player among the eleven. The
    // other way round, the random slot could take the ace off again.
    if (mode == MODE_MY_LEAGUE) {
        bringOnCreatedPlayer(match);
    }
    bringOnAce(match);
}
