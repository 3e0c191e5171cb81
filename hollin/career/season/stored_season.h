// The save manager's season block, which every screen of the season reads and changes.
#pragma once

#include "hollin/career/saves/save_manager.h"

namespace SeasonSave {

inline SeasonBlock& season() {
    return CScSaveMgr::instance().m_season;
}

inline SeasonDirector& director() {
    return season().director;
}

inline void save() {
    CScSaveMgr::instance().SaveSeason();
}

/// The squad entries that count: all of them while the created player is in the squad.
inline int squadEntriesInUse() {
    return season().hasCreatedPlayer() ? kSquadSlots : kSquadSlots - 1;
}

}  // namespace SeasonSave
