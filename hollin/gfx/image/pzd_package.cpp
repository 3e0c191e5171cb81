#include "hollin/gfx/image/pzd_package.h"

#include <algorithm>

void CGxPZDPackage::ForceDelete() {
    while (!m_managers.empty()) {
        m_managers.pop_back();
    }
}

bool CGxPZDPackage::Add(CGxPZDMgr* manager) {
    m_managers.push_back(Ref<CGxPZDMgr>::Adopt(manager));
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

CGxPZDMgr* CGxPZDPackage::GetManager(int index) const {
    return index >= 0 && index < GetCount() ? m_managers[index].Get() : nullptr;
}
