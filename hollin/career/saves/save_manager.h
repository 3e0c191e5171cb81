// Everything that the game remembers between runs: seven blocks, each written whole to a file of
// its own, and the edited player names.
#pragma once

#include "hollin/career/saves/edited_names.h"
#include "hollin/career/saves/my_league_block.h"
#include "hollin/career/saves/network_block.h"
#include "hollin/career/saves/option_block.h"
#include "hollin/career/saves/season_block.h"
#include "hollin/career/saves/short_mode_blocks.h"
#include "hollin/gamesys/files/save_container.h"
#include "hollin/gamesys/singleton.h"

class TZXLLoader;

inline constexpr char kOptionFile[] = "SC_option.dat";
inline constexpr char kMyLeagueFile[] = "SC_myleague.dat";
inline constexpr char kSeasonFile[] = "SC_season.dat";
inline constexpr char kCupFile[] = "SC_cup.dat";
inline constexpr char kDramaticFile[] = "SC_dramatic.dat";
inline constexpr char kNetworkFile[] = "SC_network.dat";
inline constexpr char kNoBackUpFile[] = "SC_NoBackUp.dat";
inline constexpr char kEditedNamesFile[] = "SC_Edit.dat";
/// All of the above in one, on its way to or from the server.
inline constexpr char kBackupArchiveFile[] = "kelda.sav";

class CScSaveMgr : public CGsSingleton<CScSaveMgr> {
public:
    static bool ExistFile(const char* name);
    static void DeleteFile(const char* name);
    /// The bytes of all the save files together.
    static int GetUseMemory();

    // These reset a block in memory. `InitMyLeague` also takes the old player out of a saved
    // season.
    void InitMyLeague();
    void InitOption();
    void InitSeason();
    void InitCup();
    void InitDramatic();
    void InitNetWork();
    void InitNoBackUp();

    // Without a file the block stays as it is. A damaged file is replaced by the block's defaults.
    void LoadMyLeague();
    void LoadOption();
    /// Also loads the my-league block, to bring the created player into the squad.
    void LoadSeason();
    void LoadCup();
    void LoadDramatic();
    void LoadNetWork();
    void LoadNoBackUp();

    // These clamp the block's values first. A failed write leaves the old file, and the next save
    // tries again.
    void SaveMyLeague();
    void SaveOption();
    void SaveSeason();
    void SaveCup();
    void SaveDramatic();
    void SaveNetWork();
    void SaveNoBackUp();

    /// Fills the season's team values and squad from a team of the tables.
    void SetSeasonCountry(int country);
    /// Counts the cup as played and deletes its file. The caller saves the network block.
    void EndCup();

    // The list of names is held from `LoadPlayerName` or `InitPlayername` to `ClosePlayerName`.
    void InitPlayername();
    void LoadPlayerName();
    void SavePlayerName();
    void ClosePlayerName();
    void SetPlayer(int id, const char* name);
    /// Logs the numbers of the players whose names were edited.
    void Cat() const;
    /// These read one field of the names file, and count its bytes and its end mark in `used`.
    static int GetNum(const char* text, int* used);
    /// `out` takes `EditedName::kLongest` bytes and a terminator.
    static void GetChar(const char* text, char* out, int* used);

    /// Writes the edited names and the legends into a freshly loaded player table.
    void SetChar(TZXLLoader* players);
    void SetLegend(TZXLLoader* players) const;
    /// Writes the abilities that the saved season's squad has in play.
    void SetCharAbility(TZXLLoader* players);

    MyLeagueBlock m_myLeague;
    GameOption m_option;
    SeasonBlock m_season;
    CupBlock m_cup;
    DramaticBlock m_dramatic;
    NetworkBlock m_network;
    NoBackUpBlock m_noBackUp;
    EditedNames m_editedNames;

private:
    using Operation = void (CScSaveMgr::*)();

    template <class Block>
    void SaveChecked(const Block& block, const char* file, eCheckedBlock number);
    /// What the file gave. A damaged block has been replaced by its defaults.
    template <class Block>
    ContainerResult LoadBlock(Block& block, const char* file, eCheckedBlock number, Operation init,
                              Operation save);
    void EnlistCreatedPlayer();
};

inline constexpr size_t kAppTimeSize = 15;

/// The local time as 14 digits, year to second, and a terminator.
void GetAppTime(char (&out)[kAppTimeSize]);
