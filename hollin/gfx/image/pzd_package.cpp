/*
 * Opens and closes a group of image managers together. `CloseAll` passes over managers that are
 * null or not open, so it can also follow an `OpenAll` that stopped partway.
 */
#include "hollin/gfx/image/pzd_package.h"

#include <algorithm>

bool CGxPZDPackage::Add(CGxPZDMgr* manager) {
    m_managers.Add(manager);
    return true;
}

bool CGxPZDPackage::OpenAll() {
    return std::all_of(m_managers.begin(), m_managers.end(), [](const Ref<CGxPZDMgr>& manager) {
        return manager && !manager->IsOpen() && manager->Open();
    });
}

void CGxPZDPackage::CloseAll() {
    for (const Ref<CGxPZDMgr>& manager : m_managers) {
        if (manager && manager->IsOpen()) {
            manager->Close();
        }
    }
}
