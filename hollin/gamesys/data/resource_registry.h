#pragma once

#include <array>
#include <memory>

#include "hollin/gamesys/data/resource_needs.h"
#include "hollin/gamesys/data/string_table.h"
#include "hollin/gamesys/data/typed_table.h"
#include "hollin/gamesys/singleton.h"
#include "hollin/gfx/package/package_manager.h"

class CGxChangePaletteWRT;

enum eResFormatType : int {
    RES_FORMAT_PACKAGE = 0,
    RES_FORMAT_STRING_TABLE = 1,
    RES_FORMAT_TYPED_TABLE = 2,
    RES_FORMAT_PALETTE = 3,
};

/// Holds the resources of the current group of screens and no others, so a pointer from it is good
/// only until the menu state changes.
class CScResMgr : public CGsSingleton<CScResMgr> {
public:
    CScResMgr();
    ~CScResMgr();

    void Initalize() {}
    /// Frees everything. What is required stays so, and the next pass loads it afresh.
    void Release();

    /// Null when not loaded. A table whose file is missing or damaged is there, but empty.
    CGxPZxMgr* GetPzx(eResHandle handle) const { return m_slots[handle].package.Get(); }
    TZXLString* GetXLS(eResHandle handle) const { return m_slots[handle].strings.get(); }
    TZXLLoader* GetXLL(eResHandle handle) const { return m_slots[handle].table.get(); }
    CGxChangePaletteWRT* GetPal(eResHandle handle) const { return m_slots[handle].palette.get(); }
    static eResFormatType GetType(eResHandle handle);

    /// Loads what the current menu state needs, and frees the rest.
    void INIT_REQUIRE_RES();
    /// Also loads what one of a match's settings screens needs.
    void GAMEING_REQUIRE_RES(int screen);
    /// Also loads one resource, which stays until `INIT_REQUIRE_RES` finds no need for it.
    void require(eResHandle handle);
    /// The one pass that loads and frees. What fails to load is not tried again until freed.
    void LoadCheckerArr();

    /// Replaces a slot's table by an unpacked one from the private directory.
    void SetFileXLL(eResFormatType format, eResHandle handle, const char* name);

private:
    /// Uses the one pointer of its format.
    struct Slot {
        Ref<CGxPZxMgr> package;
        std::unique_ptr<TZXLString> strings;
        std::unique_ptr<TZXLLoader> table;
        std::unique_ptr<CGxChangePaletteWRT> palette;
    };

    void load(eResHandle handle);
    void unload(eResHandle handle);

    ResourceSet m_loaded;
    ResourceSet m_required;
    std::array<Slot, kResHandleCount> m_slots;
};
