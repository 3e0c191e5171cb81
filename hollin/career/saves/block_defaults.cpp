// What each block holds when it is new.
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/clock.h"

namespace {

// Set in two places for a new career: on the player and in the list of nicknames.
constexpr char kFirstNickname[] = "Normal";
constexpr int kFirstTeamwork = 250;
constexpr int kDefaultEffectsVolume = 5;
constexpr int kDefaultMusicVolume = 4;
constexpr int kDefaultGameSpeed = 4;
constexpr uint8_t kLoginByteB = 2;

// Puts every field back to its initial value, then reads the handset number, which the assignment
// has just wiped. Callers set only what differs from those initial values.
template <class Block>
Block& reset(Block& block) {
    block = {};
    readHandsetNumber(block.handsetNumber.bytes);
    return block;
}

MyLeaguePlayer newPlayer() {
    MyLeaguePlayer player;
    player.nickname.set(kFirstNickname);
    player.year = 1;
    player.matchday = 1;
    player.morale = kMaxMorale;
    player.unreadHundred = 100;
    // The lists are cleared explicitly because 0 is a valid row of the item table, so zeros would
    // not mean empty slots.
    player.wornItems.clear();
    player.trainingEquipment.clear();
    player.permanentItems.clear();
    player.plusSkills.clear();
    player.minusSkills.clear();
    player.currentSuperShot = kNoSkill;
    player.actionAvailable = 1;
    return player;
}

}  // namespace

// A new player also ends the old one's place in the season squad. The entry is emptied after the
// load, since `LoadSeason` may itself call `EnlistCreatedPlayer`.
void CScSaveMgr::InitMyLeague() {
    if (ExistFile(kSeasonFile)) {
        LoadSeason();
        m_season.squad[kWorkingSquadEntry] = {};
        SaveSeason();
    }
    // Must follow the season step: `LoadSeason` can load the old career into `m_myLeague`, which
    // would overwrite the new defaults.
    MyLeagueBlock& block = reset(m_myLeague);
    block.player = newPlayer();
    block.nicknames.find(1)->set(kFirstNickname);
    block.conditions.fill(kRestedCondition);
    // Comes after the fill, which would otherwise raise this entry from 3500 to 7500.
    block.conditions[kWorkingSquadEntry] = kWorkingEntryCondition;
    // The user's own team is marked in both friendly lists, as `FriendlyList` requires.
    block.league.friendlies[block.team] = 1;
    block.worldCup.friendlies[block.team] = 1;
    // The initial value 0 would name a team as champion.
    block.worldCup.champion = kUndecidedTeam;
}

void CScSaveMgr::InitOption() {
    GameOption& option = reset(m_option);
    option.effectsVolume = kDefaultEffectsVolume;
    option.musicVolume = kDefaultMusicVolume;
    option.gameSpeed = kDefaultGameSpeed;
    option.vibration = 1;
    option.unlocks.fill(1);
    option.acesOwned = {1, 1, 0, 0};
    char now[kAppTimeSize];
    GetAppTime(now);
    option.installTime.set(now);
}

void CScSaveMgr::InitSeason() {
    SeasonBlock& block = reset(m_season);
    block.goalNoticeDue = 1;
    block.conditions[kWorkingSquadEntry] = kWorkingEntryCondition;
    SeasonDirector& director = block.director;
    director.year = 1;
    director.matchday = 1;
    director.teamwork = kFirstTeamwork;
    director.morale = kMaxMorale;
    director.yearRank = SeasonDirector::kNoRank;
    director.actionAvailable = 1;
    director.items.clear();
}

void CScSaveMgr::InitCup() {
    CupBlock& block = reset(m_cup);
    block.matchday = 1;
    block.worldCup.champion = kUndecidedTeam;
    // Fills entries 0 to 17, the team's own players. The two entries of the created player keep
    // their initial value.
    std::fill_n(block.conditions.begin(), kTeamSquadEntries, uint16_t{kFullCondition});
}

void CScSaveMgr::InitDramatic() {
    reset(m_dramatic);
}

// The lengths start at the full extent of their lists, not at 0. `historySize` is thus at the
// highest value that `indexesAreInBounds` accepts.
void CScSaveMgr::InitNetWork() {
    NetworkBlock& block = reset(m_network);
    block.version.set("1.0");
    block.loginByteB = kLoginByteB;
    block.teamMatchesSize = NetworkBlock::kCountedTeams;
    block.aceUsesSize = kAceCount;
    block.historySize = NetworkBlock::kHistoryYears;
    block.unreadHistorySize = NetworkBlock::kHistoryYears;
    block.cupTotalsSize = CUP_KIND_COUNT;
    block.missionTotalsSize = kMissionCount;
    block.rankingId.set("Kandel Fyrow");
    block.groupName.set("Torvane");
}

void CScSaveMgr::InitNoBackUp() {
    reset(m_noBackUp);
}

// Writes the year, then five fields padded to two digits, so month 3 becomes "03". With a
// four-digit year that is 14 characters and the terminator, and comparing two such texts also
// compares their times.
void GetAppTime(char (&out)[kAppTimeSize]) {
    int year = 0;
    int month = 0;
    int day = 0;
    GsGetCurrentYearMonthDay(&year, &month, &day);
    int hour = 0;
    int minute = 0;
    int second = 0;
    GsGetCurrentTime(&hour, &minute, &second);
    MC_knlSprintk(out, "%d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
}
