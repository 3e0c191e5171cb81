/*
 * Makes the save manager on first use, then takes the stored saves through a full round of
 * loading, applying to the player table and saving again.
 */
#include "tests/fuzz/hollin/saves.h"

#include <filesystem>

#include "hollin/career/saves/required_table.h"
#include "tests/fuzz/hollin/hollin_world.h"
#include "tests/support/hollin/every_save_block.h"

namespace fuzz {

CScSaveMgr& saveManager() {
    static CScSaveMgr* saves = [] {
        HollinWorld::get();
        new CScResMgr;
        return new CScSaveMgr;
    }();
    return *saves;
}

void useSaves(CScSaveMgr& saves) {
    saves.LoadOption();
    saves.LoadSeason();
    saves.LoadCup();
    saves.LoadDramatic();
    saves.LoadNetWork();
    saves.LoadNoBackUp();
    saves.LoadPlayerName();

    TZXLLoader& players = requiredTable(RES_XLS_PLAYER);
    saves.SetChar(&players);
    saves.SetLegend(&players);
    saves.SetCharAbility(&players);
    saves.Cat();
    // The release waits until the calls above have finished with `players`, which they take by
    // address.
    CScResMgr::instance().Release();

    support::saveEveryBlock(saves);
    saves.SavePlayerName();
    saves.ClosePlayerName();
}

}  // namespace fuzz
