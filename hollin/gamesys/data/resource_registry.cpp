/*
 * Keeps the slots in step with two bit sets: callers change what is required, and one pass loads
 * or frees whatever differs from what is loaded. A handle's file name decides its format, and the
 * format decides which loader runs and which pointer of the slot it fills. The slots own what they
 * hold, so pointers handed out die when a slot is freed or its table replaced.
 */
#include "hollin/gamesys/data/resource_registry.h"

#include <string_view>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/files/whole_files.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gfx/image/palette/palette_switcher.h"
#include "hollin/gfx/package/loaders.h"

namespace {

/// How many of a package's animations start to loop when it loads.
constexpr std::array<int, kResHandleCount> ResAniCnt = [] {
    // Packages not named here keep 0, so `loadPackage` starts none of their animations.
    std::array<int, kResHandleCount> counts{};
    counts[RES_PZX_RACE_MAIN] = 3;
    counts[RES_PZX_MYL_EVENT_CHAR] = 112;
    counts[RES_PZX_MAIN_MENU] = 13;
    counts[RES_PZX_MYL_TRAINING] = 13;
    return counts;
}();

Ref<CGxPZxMgr> loadPackage(eResHandle handle) {
    auto package = Ref<CGxPZxMgr>::Adopt(GsLoadPzx(ResFileName[handle]));
    for (int i = 0; package && i < ResAniCnt[handle]; ++i) {
        if (CGxPZxAni* animation = package->GetAni(i)) {
            animation->CreateAniClip();
            animation->Play(true);
        }
    }
    return package;
}

std::unique_ptr<TZXLLoader> loadTypedTable(eResHandle handle) {
    auto table = std::make_unique<TZXLLoader>();
    table->Create(ResFileName[handle], true);
    // The save manager gets the player table as soon as it is read, if a manager exists by then. A
    // table that `SetFileXLL` supplies does not pass through here.
    if (CScSaveMgr* saves = CScSaveMgr::instanceOrNull(); saves && handle == RES_XLS_PLAYER) {
        saves->SetChar(table.get());
    }
    return table;
}

std::unique_ptr<TZXLString> loadStringTable(eResHandle handle) {
    auto strings = std::make_unique<TZXLString>();
    // Here `true` lets a private copy go before the asset, while in `loadTypedTable` it says that
    // the asset is packed.
    strings->Create(ResFileName[handle], true);
    return strings;
}

/// `package` may be null; the changer then changes nothing.
std::unique_ptr<CGxChangePaletteWRT> loadPalette(eResHandle handle, const CGxPZxMgr* package) {
    auto palette = std::make_unique<CGxChangePaletteWRT>();
    if (package) {
        palette->SetSource(ResFileName[handle], GXPZX_SRC_RESOURCE, package->GetPZDMgr());
    }
    return palette;
}

template <class Table>
std::unique_ptr<Table> readPrivateTable(const char* name) {
    int size = 0;
    KnlBuffer file = CGsFile().LoadFile(name, &size);
    auto table = std::make_unique<Table>();
    table->Create(std::move(file), size);
    return table;
}

}  // namespace

// Defined here because a slot owns a `CGxChangePaletteWRT`, which the header only declares, and
// `unique_ptr` needs the full type to destroy it.
CScResMgr::CScResMgr() = default;

// Goes through `unload` so that the palette changer is freed before its package; the array's own
// destruction runs by index and knows nothing of that.
CScResMgr::~CScResMgr() {
    Release();
}

void CScResMgr::Release() {
    for (int handle = 0; handle < kResHandleCount; ++handle) {
        unload(static_cast<eResHandle>(handle));
    }
}

// For "XlsTeam.zt1" the extension is ".zt1" and the first letters are not "Str", so it is a typed
// table. Names must contain a dot, since `substr` throws when `rfind` finds none.
eResFormatType CScResMgr::GetType(eResHandle handle) {
    const std::string_view name = ResFileName[handle];
    const std::string_view extension = name.substr(name.rfind('.'));
    if (extension == ".zt1") {
        return name.substr(0, 3) == "Str" ? RES_FORMAT_STRING_TABLE : RES_FORMAT_TYPED_TABLE;
    }
    return extension == ".mpl" ? RES_FORMAT_PALETTE : RES_FORMAT_PACKAGE;
}

void CScResMgr::INIT_REQUIRE_RES() {
    // Assigns where the two methods below add, so earlier extras are dropped unless this state
    // needs them too.
    m_required = resourcesOfMenuState(CSStatic::MENU_STATE_);
    LoadCheckerArr();
}

void CScResMgr::GAMEING_REQUIRE_RES(int screen) {
    m_required |= resourcesOfSettingsScreen(screen);
    LoadCheckerArr();
}

void CScResMgr::require(eResHandle handle) {
    m_required[handle] = true;
    LoadCheckerArr();
}

// With 2 and 5 loaded and 5 and 7 required, the pass frees 2, leaves 5 and loads 7; the sets are
// then equal and the loop ends early.
void CScResMgr::LoadCheckerArr() {
    // The menus ask on every frame, and nearly always nothing has changed.
    for (int index = 0; index < kResHandleCount && m_loaded != m_required; ++index) {
        const auto handle = static_cast<eResHandle>(index);
        if (m_required[handle] && !m_loaded[handle]) {
            load(handle);
        } else if (m_loaded[handle] && !m_required[handle]) {
            unload(handle);
        }
    }
}

void CScResMgr::SetFileXLL(eResFormatType format, eResHandle handle, const char* name) {
    if (format == RES_FORMAT_STRING_TABLE) {
        m_slots[handle].strings = readPrivateTable<TZXLString>(name);
    } else if (format == RES_FORMAT_TYPED_TABLE) {
        m_slots[handle].table = readPrivateTable<TZXLLoader>(name);
    }
}

void CScResMgr::load(eResHandle handle) {
    Slot& slot = m_slots[handle];
    const eResFormatType format = GetType(handle);
    // A table that `SetFileXLL` has put there stays.
    if (format == RES_FORMAT_TYPED_TABLE && !slot.table) {
        slot.table = loadTypedTable(handle);
    } else if (format == RES_FORMAT_STRING_TABLE && !slot.strings) {
        slot.strings = loadStringTable(handle);
    } else if (format == RES_FORMAT_PALETTE) {
        // The package must already be in its slot at this moment, or the changer is made without a
        // source.
        slot.palette = loadPalette(handle, GetPzx(RES_PZX_EVENT_STADIUM));
    } else if (format == RES_FORMAT_PACKAGE) {
        slot.package = loadPackage(handle);
    }
    // Set even after a failure, or the two sets would never match and the pass would try again on
    // every frame.
    m_loaded[handle] = true;
}

void CScResMgr::unload(eResHandle handle) {
    // The palette changer works on this package's images, so it must go first.
    if (handle == RES_PZX_EVENT_STADIUM) {
        unload(RES_MPL_EVENT_STADIUM);
    }
    // This also drops a table from `SetFileXLL`, so the next load reads the usual file again.
    m_slots[handle] = {};
    m_loaded[handle] = false;
}
