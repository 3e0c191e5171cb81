#pragma once

#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/table_columns.h"

/// The records are used in every menu state, also in those that have not loaded their tables.
inline TZXLLoader& requiredTable(eResHandle handle) {
    CScResMgr& registry = CScResMgr::instance();
    if (!registry.GetXLL(handle)) {
        registry.require(handle);
    }
    return *registry.GetXLL(handle);
}
