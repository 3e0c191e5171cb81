// A backup archive as the server sends it back. What passes the check in memory is restored into
// an empty home, as a finished download is, and the save blocks are then loaded and used.
#include <filesystem>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/files/whole_files.h"
#include "hollin/online/backup_archive.h"
#include "tests/fuzz/hollin/hollin_world.h"
#include "tests/fuzz/hollin/saves.h"

namespace {

void clearHome() {
    const std::filesystem::path& home = fuzz::HollinWorld::get().shell.privateFolder;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
}

/// An archive that the game itself makes of fresh save blocks and a names file; the sample file
/// only says that one is wanted.
std::vector<fuzz::Bytes> archiveOfFreshSaves(const fuzz::Bytes& /*sample*/) {
    fuzz::saveManager();
    CScSaveMgr& saves = CScSaveMgr::instance();
    clearHome();
    saves.InitOption();
    saves.InitMyLeague();
    saves.InitSeason();
    saves.InitCup();
    saves.InitDramatic();
    saves.InitNetWork();
    fuzz::useSaves(saves);
    const char names[] = "2%150%21%Ty%3%4455667788%";
    CGsFile::Save(names, kEditedNamesFile, sizeof names - 1);

    Tag_NetWorkFileBuffer buffer;
    if (!buffer.MakeUploadFile()) {
        return {};
    }
    fuzz::Bytes archive;
    for (const std::vector<uint8_t>& chunk : buffer.chunks) {
        archive.insert(archive.end(), chunk.begin(), chunk.end());
    }
    return {archive};
}

}  // namespace

FUZZ_TARGET_SEEDED_BY(backup_archive, archiveOfFreshSaves) {
    const fuzz::Bytes archive(data, data + size);
    const bool sound = checkedArchive(archive).has_value();
    fuzz::consume(sound);
    if (!sound) {
        return;
    }
    // The save manager that the game reaches is the one used, should another target have made
    // its own since.
    fuzz::saveManager();
    CScSaveMgr& saves = CScSaveMgr::instance();
    clearHome();
    Tag_NetWorkFileBuffer buffer;
    buffer.data = archive;
    buffer.pieceSize = 0;
    if (!buffer.MakeFile(kBackupArchiveFile) || !buffer.LoadDownLoadFile()) {
        std::abort();  // the archive passed its check, so restoring it must not fail
    }
    fuzz::useSaves(saves);
}
