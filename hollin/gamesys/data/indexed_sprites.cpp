/*
 * Loads sprite packages and keeps them in numbered slots. A CGsPzxResource holds one package,
 * which its loaders hand over through take, and sometimes a palette switcher tied to that package.
 * CGsPzxResourceMgr turns a slot number into file paths, loads on the first request and then
 * answers the same object until Delete or Destroy empties the slot. A failed load leaves the slot
 * empty, so the next request tries again.
 */
#include "hollin/gamesys/data/indexed_sprites.h"

#include <algorithm>
#include <cstdio>

#include "hollin/gamesys/data/table_files.h"
#include "hollin/gfx/image/palette/mpl.h"
#include "hollin/gfx/package/loaders.h"

bool CGsPzxResource::take(CGxPZxMgr* package, bool animate) {
    // The switcher was set up with the old package's PZD manager, so it goes before that package
    // does.
    m_switcher.reset();
    m_package = Ref<CGxPZxMgr>::Adopt(package);
    for (int index = 0; package != nullptr && animate && index < package->GetAniCount(); ++index) {
        if (CGxPZxAni* animation = package->GetAni(index)) {
            animation->CreateAniClip();
            animation->Stop(true);
            animation->Play(true);
        }
    }
    return package != nullptr;
}

bool CGsPzxResource::Load(const char* file, bool keepFrameIndexes, bool animate) {
    return take(GsLoadPzx(file, true, keepFrameIndexes), animate);
}

bool CGsPzxResource::Load(const char* pzx, const char* mpl, int palette, bool keepFrameIndexes,
                          bool animate) {
    if (!take(GsLoadPzxPal(pzx, mpl, palette, true, keepFrameIndexes), animate)) {
        return false;
    }
    // Only this palette value creates a switcher. After a load with any other, ChangePal has to be
    // given an MPL file.
    if (palette == kOwnPalette) {
        m_switcher = std::make_unique<CGxChangePaletteWRT>();
        m_switcher->SetSource(mpl, GXPZX_SRC_RESOURCE, m_package->GetPZDMgr());
    }
    return true;
}

bool CGsPzxResource::ChangePal(int palette, const char* mpl, bool asset) {
    // With a switcher the answer is true whatever the palette number, and the other two arguments
    // are ignored.
    if (m_switcher) {
        m_switcher->ChangePalette(palette);
        return true;
    }
    const uint32_t source = (asset ? GXPZX_SRC_RESOURCE : GXPZX_SRC_FILESTREAM) | GXPZX_PART_ALL;
    return mpl != nullptr && m_package && m_package->GetPZDMgr() != nullptr &&
           CGxMPL::ChangePalette(mpl, source, m_package->GetPZDMgr(), palette);
}

bool CGsPzxResource::LoadPza(const char* file, bool keepFrameIndexes) {
    return take(GsLoadPza(file, true, keepFrameIndexes), false);
}

bool CGsPzxResource::LoadPzaPart(const int* animations, const char* file, bool keepFrameIndexes) {
    return take(GsLoadPzaPart(animations, file, true, keepFrameIndexes), false);
}

CGxPZFMgr* CGsPzxResource::LoadPzf(const char* pzf, const char* pzd, const char* mpl, int palette) {
    return GsLoadPzf(pzf, pzd, mpl, true, palette);
}

CGxPZFMgr* CGsPzxResource::LoadPzfPart(CGxPZAMgr* manager, const int* animations, const char* pzf,
                                       const char* pzd, const char* mpl, int palette) {
    return GsLoadPzfPart(manager, animations, pzf, pzd, mpl, true, palette);
}

CGsPzxResourceMgr::CGsPzxResourceMgr(int count, const char* folder, const char* const* names)
    : m_folder(folder != nullptr ? folder : ""), m_names(names), m_slots(std::max(count, 0)) {}

const char* CGsPzxResourceMgr::composePath(Path& path, int slot, const char* extension) const {
    int length = -1;
    // With the folder "ui/" and no names, slot 7 gives "ui/007.pzx". For a missing slot the length
    // stays -1, which ends in the empty path below.
    if (exists(slot)) {
        length =
            m_names != nullptr
                ? std::snprintf(path, sizeof path, "%s%s%s", m_folder, m_names[slot], extension)
                : std::snprintf(path, sizeof path, "%s%03d%s", m_folder, slot, extension);
    }
    // snprintf answers the length it wanted, so 32 or more means that the path was cut short. It
    // is emptied, as a shortened path could name another file.
    if (length < 0 || length >= static_cast<int>(sizeof path)) {
        path[0] = '\0';
    }
    return path;
}

const char* CGsPzxResourceMgr::GetPZXFilePath(int slot) const {
    return composePath(m_szReturnPZXPath, slot, ".pzx");
}

const char* CGsPzxResourceMgr::GetMPLFilePath(int slot) const {
    return composePath(m_szReturnMPLPath, slot, ".mpl");
}

template <class Loader>
CGsPzxResource* CGsPzxResourceMgr::loadWith(int slot, bool keep, Loader load) {
    if (!exists(slot)) {
        return nullptr;
    }
    // A filled slot ignores the new request entirely: neither another file or palette nor another
    // `keep` changes it.
    if (!m_slots[slot].resource) {
        auto resource = std::make_unique<CGsPzxResource>();
        // Loading goes into a local object first, so a failure leaves the slot as it was.
        if (load(*resource)) {
            m_slots[slot] = {std::move(resource), keep};
        }
    }
    return m_slots[slot].resource.get();
}

CGsPzxResource* CGsPzxResourceMgr::Load(int slot, const char* file, bool keep, bool animate) {
    return loadWith(slot, keep,
                    [&](CGsPzxResource& resource) { return resource.Load(file, false, animate); });
}

CGsPzxResource* CGsPzxResourceMgr::Load(int slot, int palette, bool keep, bool animate) {
    return loadWith(slot, keep, [&](CGsPzxResource& resource) {
        // The two paths have separate buffers, so both stay valid together. The buffers are static
        // and shared by all managers.
        const char* pzx = GetPZXFilePath(slot);
        const char* mpl = GetMPLFilePath(slot);
        // Without an MPL file the package keeps its own colours and `palette` is ignored.
        if (!GsIsExistResource(mpl, nullptr)) {
            return resource.Load(pzx, false, animate);
        }
        // Loading with kOwnPalette creates the switcher, which is why ChangePal can do without a
        // file name here.
        return resource.Load(pzx, mpl, kOwnPalette, true, animate) &&
               resource.ChangePal(palette, nullptr, true);
    });
}

void CGsPzxResourceMgr::Delete(int slot) {
    if (exists(slot) && !m_slots[slot].kept) {
        // This destroys the resource, so pointers that Load answered for the slot are no longer
        // valid.
        m_slots[slot] = {};
    }
}

void CGsPzxResourceMgr::Destroy(bool force) {
    for (CGsPzxResourceInfo& slot : m_slots) {
        // With `force` the kept slots are emptied too, and lose their mark.
        if (force || !slot.kept) {
            slot = {};
        }
    }
}
