// The file of the names that the user gave to players, which go into the player table.
#include <filesystem>

#include "tests/fuzz/hollin/hollin_world.h"
#include "tests/fuzz/hollin/saves.h"

FUZZ_TARGET(names_file) {
    CScSaveMgr& saves = fuzz::saveManager();
    std::filesystem::remove_all(fuzz::HollinWorld::get().shell.privateFolder);
    fuzz::HollinWorld::get().addFile(kEditedNamesFile, data, size);
    fuzz::useSaves(saves);
    saves.LoadPlayerName();
    saves.SetPlayer(3, "Renamed");
    saves.SavePlayerName();
}
