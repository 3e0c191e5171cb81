// The seven blocks of the save manager at once, for tests that set up or write a whole save.
#pragma once

#include "hollin/career/saves/save_manager.h"

namespace support {

/// Every block back to its defaults, in memory only.
inline void resetEveryBlock(CScSaveMgr& saves) {
    saves.InitOption();
    saves.InitMyLeague();
    saves.InitSeason();
    saves.InitCup();
    saves.InitDramatic();
    saves.InitNetWork();
    saves.InitNoBackUp();
}

/// Every block to its file. The edited names have a file and a life of their own.
inline void saveEveryBlock(CScSaveMgr& saves) {
    saves.SaveOption();
    saves.SaveMyLeague();
    saves.SaveSeason();
    saves.SaveCup();
    saves.SaveDramatic();
    saves.SaveNetWork();
    saves.SaveNoBackUp();
}

}  // namespace support
