// What passes between the save blocks and the player and team tables.
#include "hollin/career/saves/required_table.h"
#include "hollin/career/saves/save_manager.h"

namespace {

constexpr int kTeamValueScale = 8;
/// Ids from here on are no rows of the player table.
constexpr int kPlayerRowLimit = 2000;

// Only what the player table has columns for is copied; the price, the bonuses and the two longer
// texts stay in the slot.
void writeLegend(TZXLLoader& players, int row, const LegendSlot& legend) {
    players.SetChar(PLAYER_COLUMN_NAME, row, legend.name.str().c_str());
    const std::pair<PlayerColumn, int> cells[] = {
        {PLAYER_COLUMN_KICKING, legend.kicking},
        {PLAYER_COLUMN_SPEED, legend.speed},
        {PLAYER_COLUMN_TECHNIQUE, legend.technique},
        {PLAYER_COLUMN_STAMINA, legend.stamina},
        {PLAYER_COLUMN_LINE, legend.position},
        {PLAYER_COLUMN_HEAD, legend.face},
        {PLAYER_COLUMN_SPARE, legend.playerType},
        {PLAYER_COLUMN_HEAD_COLOUR, legend.hairColour},
        {PLAYER_COLUMN_SKIN_COLOUR, legend.skinColour},
        {PLAYER_COLUMN_GOALS, legend.goals},
        {PLAYER_COLUMN_ASSISTS, legend.assists},
    };
    for (const auto& [column, value] : cells) {
        players.SetVal(column, row, value);
    }
}

void readPlayer(const TZXLLoader& players, int row, Player_Info& entry) {
    const char* name = players.GetChar(PLAYER_COLUMN_NAME, row);
    // A missing name becomes an empty one, so no null pointer reaches the stored text.
    entry.name.set(name ? name : "");
    entry.position = players.GetVal(PLAYER_COLUMN_LINE, row);
    entry.kicking = players.GetVal(PLAYER_COLUMN_KICKING, row);
    entry.speed = players.GetVal(PLAYER_COLUMN_SPEED, row);
    entry.technique = players.GetVal(PLAYER_COLUMN_TECHNIQUE, row);
    entry.stamina = players.GetVal(PLAYER_COLUMN_STAMINA, row);
    // The id is the table row, which lets SetCharAbility write the abilities back to the same
    // place.
    entry.id = row;
}

}  // namespace

// The edited names are used between loading and closing. Legends are written last, so on a row
// that both name, the legend's name stays.
void CScSaveMgr::SetChar(TZXLLoader* players) {
    LoadPlayerName();
    for (const EditedName& entry : m_editedNames.entries) {
        players->SetChar(PLAYER_COLUMN_NAME, entry.playerId, entry.name.c_str());
    }
    ClosePlayerName();
    SetLegend(players);
}

void CScSaveMgr::SetLegend(TZXLLoader* players) const {
    const int count = m_option.legendCount();
    for (int slot = 0; slot < count; ++slot) {
        // Slot 2 goes to row 1627 + 2 = 1629, so a legend's slot number must not change while a
        // squad refers to him by row.
        writeLegend(*players, kFirstRegisteredLegendId + slot, m_option.legends[slot]);
    }
}

// Replaces the table's abilities with what the season squad can do at present, uncapped and with
// penalties included. Without a season file or an active season the table is left alone.
void CScSaveMgr::SetCharAbility(TZXLLoader* players) {
    if (!ExistFile(kSeasonFile)) {
        return;
    }
    LoadSeason();
    if (!m_season.active) {
        return;
    }
    // Without a created player the working entry is all zeros, which would name the first keeper.
    const int count = m_season.hasCreatedPlayer() ? kSquadSlots : kTeamSquadEntries;
    for (int i = 0; i < count; ++i) {
        const Player_Info& entry = m_season.squad[i];
        if (entry.id >= kPlayerRowLimit) {
            continue;
        }
        // The columns are counted up from kicking, so they must be adjacent and in the order of
        // kAbilitiesInTableOrder.
        int column = PLAYER_COLUMN_KICKING;
        for (const eAbilityType type : kAbilitiesInTableOrder) {
            players->SetVal(column++, entry.id, entry.GetAbility(type, false, false));
        }
    }
}

// Starts the season squad afresh from the country's block of consecutive player rows, all rested,
// and scales its team ratings: 50 in the table becomes 400.
void CScSaveMgr::SetSeasonCountry(int country) {
    int column = TEAM_COLUMN_RATINGS;
    for (int32_t& value : m_season.director.teamValues) {
        value = requiredTable(RES_XLS_TEAM).GetVal(column++, country) * kTeamValueScale;
    }
    const TZXLLoader& players = requiredTable(RES_XLS_PLAYER);
    for (int i = 0; i < kTeamSquadEntries; ++i) {
        readPlayer(players, country * kPlayerRowsPerTeam + i, m_season.squad[i]);
        m_season.conditions[i] = kRestedCondition;
    }
    // The stored entry lies outside the loop, so a created player from an earlier season is
    // removed here.
    m_season.squad[kStoredSquadEntry].id = kNoPlayerId;
}

void CScSaveMgr::EnlistCreatedPlayer() {
    const MyLeaguePlayer& player = m_myLeague.player;
    Player_Info& entry = m_season.squad[kStoredSquadEntry];
    // Must be tested before the id is set below. Enlisting him again refreshes his abilities but
    // keeps the condition he has.
    if (entry.id != kCreatedPlayerId) {
        m_season.conditions[kStoredSquadEntry] = kFullCondition;
    }
    CScResMgr::instance().require(RES_XLS_PLAYER);
    entry.name.set(player.name.str());
    entry.id = kCreatedPlayerId;
    entry.position = MyLeaguePlayer::kCreatedPosition;
    // Raw values include skills and wear but leave out morale and ailments, so a passing illness
    // is not written into the squad as a lasting loss.
    entry.kicking = player.GetAbility(ABILITY_KICKING, false, true);
    entry.speed = player.GetAbility(ABILITY_SPEED, false, true);
    entry.technique = player.GetAbility(ABILITY_TECHNIQUE, false, true);
    entry.stamina = player.GetAbility(ABILITY_STAMINA, false, true);
    // Copied last, so that the working entry receives every field set above.
    m_season.squad[kWorkingSquadEntry] = entry;
}
