// Loading, repairing and saving the blocks.
#include "hollin/career/saves/block_checks.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/files/crc32.h"
#include "hollin/gamesys/files/save_container.h"
#include "hollin/gamesys/sound/sound.h"

namespace {

// Works for fields of different widths by clamping as `int` and casting back, so `highest` has to
// fit the field's type. With a highest value of 999, 1040 becomes 999 and -5 becomes 0.
template <class Number>
void limit(Number& value, int highest) {
    value = static_cast<Number>(std::clamp<int>(value, 0, highest));
}

// The bytes of the struct are the contents of the file, so a change to a block's layout changes
// its file format.
template <class Block>
bool writeBlock(const Block& block, const char* file) {
    return CGsEncryptFile().Save(&block, file, sizeof block) == CONTAINER_DONE;
}

/// Changes `block` only for a file that is whole and safe to use.
template <class Block>
ContainerResult readBlock(Block& block, const char* file) {
    // Loading goes into a local copy, so that a failed load or a failed check leaves the caller's
    // block as it was.
    Block loaded;
    const ContainerResult result = CGsEncryptFile().Load(&loaded, file, sizeof loaded);
    if (result != CONTAINER_DONE) {
        return result;
    }
    // Contents out of bounds count as damage, which makes `LoadBlock` replace them.
    if (!indexesAreInBounds(loaded)) {
        return CONTAINER_DAMAGED;
    }
    block = loaded;
    return CONTAINER_DONE;
}

}  // namespace

bool CScSaveMgr::ExistFile(const char* name) {
    return CGsFile::IsExist(name);
}

void CScSaveMgr::DeleteFile(const char* name) {
    CGsFile::Delete(name);
}

int CScSaveMgr::GetUseMemory() {
    int total = 0;
    // A new save file has to be added to this list to be counted.
    for (const char* file : {kOptionFile, kMyLeagueFile, kSeasonFile, kCupFile, kDramaticFile,
                             kNetworkFile, kEditedNamesFile, kNoBackUpFile}) {
        total += GsFSFileSize(file);
    }
    return total;
}

// A missing file changes nothing and is left to the caller. A damaged one is deleted, replaced by
// the defaults of `init` and saved. A whole block whose checksum differs is kept and saved again.
// The result is that of the reading, so a repaired block still returns `CONTAINER_DAMAGED`. The
// check records are in `m_option`, which must therefore be loaded before any checked block.
template <class Block>
ContainerResult CScSaveMgr::LoadBlock(Block& block, const char* file, eCheckedBlock number,
                                      Operation init, Operation save) {
    const ContainerResult result = readBlock(block, file);
    if (result == CONTAINER_MISSING) {
        return result;
    }
    // A mismatch is only noted, for the server. It is also what a process leaves that dies between
    // writing a block and writing its check record.
    const bool mismatch =
        number != CHECKED_NONE && getCRC(&block, sizeof block) != m_option.checkRecord(number);
    // Noted before the save below, because saving a checked block also writes the options and so
    // stores the note. That save renews the check record too, so the same mismatch is not found
    // again at the next load.
    if (mismatch) {
        m_option.failedCheck = number;
    }
    if (result == CONTAINER_DAMAGED) {
        // First, or `InitMyLeague` would come back to the file by way of the season.
        DeleteFile(file);
        (this->*init)();
    }
    if (mismatch || result == CONTAINER_DAMAGED) {
        (this->*save)();
    }
    return result;
}

void CScSaveMgr::LoadMyLeague() {
    LoadBlock(m_myLeague, kMyLeagueFile, CHECKED_MY_LEAGUE, &CScSaveMgr::InitMyLeague,
              &CScSaveMgr::SaveMyLeague);
}

// The options hold the check records of the other blocks and have none for themselves, hence
// `CHECKED_NONE`.
void CScSaveMgr::LoadOption() {
    const ContainerResult result = LoadBlock(m_option, kOptionFile, CHECKED_NONE,
                                             &CScSaveMgr::InitOption, &CScSaveMgr::SaveOption);
    // The defaults that replace a damaged block say nothing of the user's choice.
    if (CGsSound* sound = CGsSound::instanceOrNull(); sound && result == CONTAINER_DONE) {
        sound->m_vibrationOn = m_option.vibration == 1;
    }
}

// Loads the season and then matches its created player to the My League file. The two loads can
// call each other: a damaged My League file leads through `InitMyLeague` back to here. That ends
// because the file is already deleted by then, so the inner call takes the branch without a My
// League file.
void CScSaveMgr::LoadSeason() {
    if (LoadBlock(m_season, kSeasonFile, CHECKED_SEASON, &CScSaveMgr::InitSeason,
                  &CScSaveMgr::SaveSeason) == CONTAINER_MISSING) {
        return;
    }
    if (ExistFile(kMyLeagueFile)) {
        LoadMyLeague();
        if (!m_myLeague.playerCreated) {
            m_season.squad[kStoredSquadEntry].id = kNoPlayerId;
            return;
        }
        EnlistCreatedPlayer();
    } else {
        m_season.squad[kStoredSquadEntry].id = kNoPlayerId;
    }
    m_season.worldCup.groupStageBegun = 0;
}

void CScSaveMgr::LoadCup() {
    LoadBlock(m_cup, kCupFile, CHECKED_CUP, &CScSaveMgr::InitCup, &CScSaveMgr::SaveCup);
}

void CScSaveMgr::LoadDramatic() {
    LoadBlock(m_dramatic, kDramaticFile, CHECKED_DRAMATIC, &CScSaveMgr::InitDramatic,
              &CScSaveMgr::SaveDramatic);
}

void CScSaveMgr::LoadNetWork() {
    LoadBlock(m_network, kNetworkFile, CHECKED_NETWORK, &CScSaveMgr::InitNetWork,
              &CScSaveMgr::SaveNetWork);
}

void CScSaveMgr::LoadNoBackUp() {
    LoadBlock(m_noBackUp, kNoBackUpFile, CHECKED_NONE, &CScSaveMgr::InitNoBackUp,
              &CScSaveMgr::SaveNoBackUp);
}

// Writes the block first and its checksum second, then saves the options even if the block could
// not be written. Any other pending change in `m_option` reaches its file at the same time.
template <class Block>
void CScSaveMgr::SaveChecked(const Block& block, const char* file, eCheckedBlock number) {
    // After a failure the old record still describes the old file.
    if (writeBlock(block, file)) {
        m_option.checkRecord(number) = getCRC(&block, sizeof block);
    }
    SaveOption();
}

// The limits are applied to the block in memory before it is written, so the file, the checksum
// and the running game agree. Abilities may exceed 999 until then.
void CScSaveMgr::SaveMyLeague() {
    MyLeaguePlayer& player = m_myLeague.player;
    limit(player.morale, kMaxMorale);
    limit(player.money, kMaxMoney);
    limit(player.popularity, kMaxRenown);
    for (int16_t& ability : player.abilities) {
        limit(ability, kMaxAbility);
    }
    SaveChecked(m_myLeague, kMyLeagueFile, CHECKED_MY_LEAGUE);
}

void CScSaveMgr::SaveOption() {
    limit(m_option.gPoints, kMaxGPoints);
    writeBlock(m_option, kOptionFile);
}

void CScSaveMgr::SaveSeason() {
    SeasonDirector& director = m_season.director;
    limit(director.morale, kMaxMorale);
    limit(director.fame, kMaxRenown);
    limit(director.teamwork, kMaxTeamwork);
    limit(director.money, kMaxMoney);
    for (Player_Info& entry : m_season.squad) {
        for (int32_t* ability : {&entry.kicking, &entry.speed, &entry.technique, &entry.stamina}) {
            *ability = std::min(*ability, kMaxAbility);
        }
    }
    // Copied after the limits are applied and before the write, so that entry 19 in the file
    // equals entry 18.
    if (m_season.hasCreatedPlayer()) {
        m_season.squad[kStoredSquadEntry] = m_season.squad[kWorkingSquadEntry];
    }
    SaveChecked(m_season, kSeasonFile, CHECKED_SEASON);
}

void CScSaveMgr::SaveCup() {
    SaveChecked(m_cup, kCupFile, CHECKED_CUP);
}

void CScSaveMgr::SaveDramatic() {
    SaveChecked(m_dramatic, kDramaticFile, CHECKED_DRAMATIC);
}

void CScSaveMgr::SaveNetWork() {
    SaveChecked(m_network, kNetworkFile, CHECKED_NETWORK);
}

// Has no check record, so the options are not written.
void CScSaveMgr::SaveNoBackUp() {
    writeBlock(m_noBackUp, kNoBackUpFile);
}

// The count changes only in memory and reaches the file with the next `SaveNetWork`. Without its
// file, a later `LoadCup` finds the cup missing and leaves `m_cup` as it is.
void CScSaveMgr::EndCup() {
    ++m_network.cupTotals[m_cup.kind].played;
    DeleteFile(kCupFile);
}
