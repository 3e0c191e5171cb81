/*
 * Dresses a character's animation frames in the pieces chosen for each attribute. Opening needs
 * the equipment file, the frame and animation managers and at least one module; it then gives the
 * module list to the parser and makes one slot per attribute. An update empties a frame, walks the
 * depth order of its row, fetches the chosen pieces through a cache and recomputes the frame's
 * rectangle. A choice in the slots therefore reaches a frame only when that frame is updated.
 */
#include "hollin/gfx/equipment/equipment_manager.h"

#include <algorithm>

namespace {

/// Read by the plain manager too, from image files of type 1.
constexpr uint8_t kSecondPlainKind = 1;

struct ModuleKind {
    uint8_t kind;
    CGxPZDMgr* (*makeManager)();
};

constexpr ModuleKind kModuleKinds[] = {
    {GXPZD_KIND_NORMAL, GXPZDMGR_PM_PARAM_NORMAL},
    {kSecondPlainKind, GXPZDMGR_PM_PARAM_NORMAL},
    {GXPZD_KIND_REGION, GXPZDMGR_PM_PARAM_REGION},
    {GXPZD_KIND_ZERO, GXPZDMGR_PM_PARAM_ZERO},
    {GXPZD_KIND_EFFECT, GXPZDMGR_PM_PARAM_EFFECT},
    {GXPZD_KIND_REGIONPAL, GXPZDMGR_PM_PARAM_REGIONPAL},
    {GXPZD_KIND_ZEROPAL, GXPZDMGR_PM_PARAM_ZEROPAL},
};

bool isPaletteModule(const EquipModule& module) {
    const uint8_t kind = module.images->GetKind();
    return kind == GXPZD_KIND_REGIONPAL || kind == GXPZD_KIND_ZEROPAL;
}

}  // namespace

// Gives up this manager's own holds without force, so a piece that a frame still holds outlives
// the cache.
void CGxEIDMgr::ForceDelete() {
    DeleteEquipList();
    m_file.reset();
    m_frames.Reset();
    m_animations.Reset();
    ClearEquipModuleResource();
    m_slots.clear();
}

bool CGxEIDMgr::SetSource(const char* path, uint32_t sourceWord, bool unused) {
    m_file = std::make_unique<CGxEID>();
    return m_file->SetSource(path, sourceWord, unused);
}

// The hold lasts for this call only. The old file is replaced after the test, so a null resource
// leaves it in place.
bool CGxEIDMgr::SetResource(CGxPZxResource* resource) {
    const auto held = Ref<CGxPZxResource>::Retain(resource);
    if (!held) {
        return false;
    }
    m_file = std::make_unique<CGxEID>();
    return m_file->SetResource(resource, true);
}

bool CGxEIDMgr::SetCharFrameResource(const char* path, uint32_t sourceWord) {
    m_frames = makeRef<CGxEquipPZFMgr>();
    return m_frames->SetSource(path, sourceWord);
}

bool CGxEIDMgr::SetCharAniResource(const char* path, uint32_t sourceWord) {
    m_animations = makeRef<CGxPZAMgr>();
    return m_animations->SetSource(path, sourceWord);
}

bool CGxEIDMgr::SetEquipModuleResource(uint8_t id, const char* path, uint32_t sourceWord,
                                       uint8_t kind) {
    for (const ModuleKind& known : kModuleKinds) {
        if (known.kind == kind) {
            const auto images = Ref<CGxPZDMgr>::Adopt(known.makeManager());
            // The kind must be on the manager itself, because isPaletteModule asks the manager for
            // it when a palette is set later.
            images->SetKind(kind);
            m_modules.push_back({images, id, EquipModule::kNoPalette});
            return images->SetSource(path, sourceWord);
        }
    }
    return false;
}

bool CGxEIDMgr::SetEquipModuleResourceEx(uint8_t id, CGxPZDMgr* images) {
    if (!images) {
        return false;
    }
    m_modules.push_back({Ref<CGxPZDMgr>::Retain(images), id, 0});
    return true;
}

// Passes over a module with the same id but a plain kind. The result points into the vector, so it
// must not be kept across the adding or clearing of modules.
EquipModule* CGxEIDMgr::FindPaletteModule(uint8_t id) {
    const auto found = std::find_if(m_modules.begin(), m_modules.end(), [id](const auto& module) {
        return module.id == id && isPaletteModule(module);
    });
    return found != m_modules.end() ? &*found : nullptr;
}

bool CGxEIDMgr::SetMPLSource(uint8_t id, const char* path, uint32_t sourceWord) {
    EquipModule* module = FindPaletteModule(id);
    return module && module->images->SetMPLSource(path, sourceWord);
}

bool CGxEIDMgr::SetMPLResource(uint8_t id, CGxPZxResource* resource) {
    EquipModule* module = FindPaletteModule(id);
    return module && module->images->SetMPLResource(resource);
}

bool CGxEIDMgr::SetMPLPalette(uint8_t id, int8_t palette) {
    EquipModule* module = FindPaletteModule(id);
    if (module) {
        module->palette = palette;
    }
    return module != nullptr;
}

// Stops at the first module that fails and leaves the cleaning up to Open. A palette is chosen
// only after its images are open.
bool CGxEIDMgr::OpenModules() {
    for (const EquipModule& module : m_modules) {
        if (!module.images->Open()) {
            return false;
        }
        if (isPaletteModule(module) && module.palette >= kOwnPalette) {
            module.images->GetContainer()->SetMPLPalette(module.palette);
        }
    }
    return true;
}

bool CGxEIDMgr::Open() {
    if (!m_file || !m_frames || !m_animations || m_modules.empty()) {
        return false;
    }
    if (!m_file->Open() || !m_frames->Open() || !m_animations->Open()) {
        return false;
    }
    if (!OpenModules()) {
        // The three files are already open at this point, so they are closed again along with the
        // modules.
        Close();
        return false;
    }
    m_file->GetParser()->SetModuleList(&m_modules);
    // Only new entries are filled with kNoPiece. After Close the slots are empty, so all of them
    // start bare; opening again without Close keeps the choices.
    m_slots.resize(m_file->GetParser()->GetAttributeCount(), kNoPiece);
    return true;
}

// Sources and modules stay set, so Open can follow again. The choices are lost, and SetEquipment
// refuses every attribute until then.
void CGxEIDMgr::Close() {
    if (m_file && m_file->IsOpen()) {
        m_file->Close();
    }
    if (m_frames && m_frames->IsOpen()) {
        m_frames->Close();
    }
    if (m_animations && m_animations->IsOpen()) {
        m_animations->Close();
    }
    for (const EquipModule& module : m_modules) {
        module.images->Close();
    }
    m_slots.clear();
}

bool CGxEIDMgr::SetEquipment(int attribute, int piece) {
    if (attribute < 0 || attribute >= static_cast<int>(m_slots.size())) {
        return false;
    }
    m_slots[attribute] = piece;
    return true;
}

CGxEquipment* CGxEIDMgr::FindEquipment(int frame, int attribute, int piece) const {
    for (const CachedPiece& cached : m_cache) {
        if (cached.frame == frame && cached.attribute == attribute && cached.piece == piece) {
            return cached.equipment.Get();
        }
    }
    return nullptr;
}

// A hit adds a hold for the caller. A miss adopts the new piece's hold and puts a second one in
// the cache, so Detach gives away the caller's hold and leaves the cache its own. A failed load is
// not cached and is tried again next time.
CGxEquipment* CGxEIDMgr::LoadEquipment(int frame, int attribute, int piece) {
    auto equipment = Ref<CGxEquipment>::Retain(FindEquipment(frame, attribute, piece));
    if (!equipment && m_file) {
        equipment = Ref<CGxEquipment>::Adopt(m_file->GetEquipment(frame, attribute, piece));
        if (equipment) {
            m_cache.push_back({equipment, frame, attribute, piece});
        }
    }
    return equipment.Detach();
}

// Positions count only the attributes that wear something. With slots {3, -1, 7} and the depth
// order 2, 1, 0, piece 7 goes to position 0 and piece 3 to position 1.
void CGxEIDMgr::AddChosenPieces(CGxPZxEquipFrame& frame) {
    CGxEIDParser* parser = m_file ? m_file->GetParser() : nullptr;
    if (!parser || !parser->InitAttrDepthOrderTable(frame.charFrame())) {
        return;
    }
    // A damaged row may name an attribute twice, or one that does not exist.
    int position = 0;
    for (const uint8_t attribute : parser->GetAttrDepthOrderTable()) {
        if (attribute < m_slots.size() && m_slots[attribute] != kNoPiece &&
            position < frame.equipmentCount()) {
            // AddEquipment takes over the hold only if the position exists, so the test above must
            // come before the load. A null piece still uses up its position, as a gap.
            frame.AddEquipment(LoadEquipment(frame.charFrame(), attribute, m_slots[attribute]),
                               position++);
        }
    }
}

// The order matters: preparing makes the positions that adding fills, and the gaps are closed
// before the rectangle is computed from the pieces. The index is not checked against the entries.
bool CGxEIDMgr::UpdateFrameEquipment(const AniEntry* entries, int index) {
    auto* frame = entries ? dynamic_cast<CGxPZxEquipFrame*>(entries[index].frame) : nullptr;
    if (!frame) {
        return false;
    }
    if (!m_slots.empty()) {
        frame->PrepareSetEquipment(m_slots.data(), static_cast<int>(m_slots.size()));
        AddChosenPieces(*frame);
    }
    frame->RefreshEquipment();
    frame->CalcFrameRect();
    return true;
}

bool CGxEIDMgr::UpdateAniEquipment(CGxPZxAni* ani) {
    if (!ani) {
        return false;
    }
    for (int i = 0; i < ani->frameCount(); ++i) {
        const auto* frame = dynamic_cast<const CGxPZxEquipFrame*>(ani->frameAt(i));
        // Tested afresh for each entry, so a frame that occurs several times is dressed once. A
        // dressed frame keeps its old pieces even if the slots have changed since;
        // UpdateFrameEquipment replaces them.
        if (frame && !frame->isDressed()) {
            UpdateFrameEquipment(ani->entry(0), i);
        }
    }
    return true;
}

// Null entries in the table are passed over, since UpdateAniEquipment refuses them and its result
// is ignored here.
bool CGxEIDMgr::UpdateAniEquipmentAll(CGxPZxAni* const* table) {
    if (!table || !m_animations) {
        return false;
    }
    for (int i = 0; i < m_animations->GetCount(); ++i) {
        UpdateAniEquipment(table[i]);
    }
    return true;
}

void CGxEIDMgr::ClearEquipList(bool force) {
    for (; !m_cache.empty(); m_cache.pop_back()) {
        if (force) {
            // Detach empties the reference first; otherwise pop_back would release a piece that
            // has already been deleted.
            m_cache.back().equipment.Detach()->ForceRelease();
        }
    }
    m_cache.shrink_to_fit();
}

void CGxEIDMgr::ForceDeleteEquipmentAll() {
    // Holders go before what they hold, which they release as they die.
    if (m_animations) {
        m_animations->ClearAniTable(true);
    }
    if (m_frames) {
        m_frames->ClearFrameTable(true);
    }
    ClearEquipList(true);
    for (EquipModule& module : m_modules) {
        module.images->ClearImageTable(true);
        // The module stays in the list, but its palette has to be chosen again.
        module.palette = EquipModule::kNoPalette;
    }
}
