// The save manager's my-league block, which every screen of the career reads and changes.
#pragma once

#include "hollin/career/saves/save_manager.h"

namespace MyLeagueSave {

inline MyLeagueBlock& career() {
    return CScSaveMgr::instance().m_myLeague;
}

inline MyLeaguePlayer& player() {
    return career().player;
}

}  // namespace MyLeagueSave
