#pragma once

#include "hollin/gfx/image/pzd_manager.h"
#include "hollin/gfx/source/pointer_array.h"

/// The image managers of frames whose parts come from several image files.
class CGxPZDPackage : public CGxReference {
public:
    void ForceDelete() override { m_managers.Clear(); }

    /// Takes over the caller's hold. The position is the package index that frame parts name.
    bool Add(CGxPZDMgr* manager);
    /// Stops with false at the first manager that is null, is already open or fails to open.
    bool OpenAll();
    void CloseAll();

    int GetCount() const { return m_managers.Count(); }
    /// Null when out of range.
    CGxPZDMgr* GetManager(int index) const { return m_managers.Get(index); }

private:
    CGxPointerArray<CGxPZDMgr> m_managers;
};
