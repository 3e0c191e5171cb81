// The save manager and the tables that it writes names and abilities into, for the save targets.
#pragma once

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "tests/fuzz/fuzz_target.h"

namespace fuzz {

/// Made once, on the sample tables.
CScSaveMgr& saveManager();

/// Loads every block and the names, uses them as a menu would, and saves them all again.
void useSaves(CScSaveMgr& saves);

}  // namespace fuzz
