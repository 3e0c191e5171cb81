#pragma once

#include <vector>

#include "hollin/gfx/image/pzd_manager.h"

/// The image managers of frames whose parts come from several image files.
class CGxPZDPackage : public CGxReference {
public:
    ~CGxPZDPackage() override { CGxPZDPackage::ForceDelete(); }
    void ForceDelete() override;

    /// Takes over the caller's hold. The position is the package index that frame parts name.
    bool Add(CGxPZDMgr* manager);
    /// Stops with false at the first manager that is null, is already open or fails to open.
    bool OpenAll();
    void CloseAll();

    int GetCount() const { return static_cast<int>(m_managers.size()); }
    /// Null when out of range.
    CGxPZDMgr* GetManager(int index) const;

private:
    std::vector<Ref<CGxPZDMgr>> m_managers;
};
