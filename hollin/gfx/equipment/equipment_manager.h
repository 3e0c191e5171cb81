#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hollin/gfx/equipment/eid.h"
#include "hollin/gfx/equipment/equip_frames.h"
#include "hollin/gfx/frame/animation_manager.h"

/// Dresses an animated character in interchangeable pieces, one for each attribute (body, head,
/// and so on). Give it its sources and open it; load the animations through `GetAniMgr` with
/// `GetFrameMgr` and no images; choose the pieces; then update the animations.
class CGxEIDMgr : public CGxReference {
public:
    void ForceDelete() override;

    /// The equipment file.
    bool SetSource(const char* path, uint32_t sourceWord, bool unused = false);
    bool SetResource(CGxPZxResource* resource);
    bool SetCharFrameResource(const char* path, uint32_t sourceWord);
    bool SetCharAniResource(const char* path, uint32_t sourceWord);

    /// Adds a module with a new image manager of that `GxImageKind`; not a run-length effect one.
    bool SetEquipModuleResource(uint8_t id, const char* path, uint32_t sourceWord, uint8_t kind);
    /// Adds a module, and a hold on its manager.
    bool SetEquipModuleResourceEx(uint8_t id, CGxPZDMgr* images);
    CGxPZDMgr* GetEqipModuleMgr(uint8_t id) const { return findModuleImages(m_modules, id); }
    void ClearEquipModuleResource() { m_modules.clear(); }

    /// These three are false unless the module is of a palette kind. The palette is chosen at the
    /// next `Open`.
    bool SetMPLSource(uint8_t id, const char* path, uint32_t sourceWord);
    bool SetMPLResource(uint8_t id, CGxPZxResource* resource);
    bool SetMPLPalette(uint8_t id, int8_t palette);

    /// Needs all three files and at least one module.
    bool Open();
    void Close();

    /// Chooses the piece, or `kNoPiece`, for frames that are updated from now on.
    bool SetEquipment(int attribute, int piece);
    /// The piece with a hold for the caller, or null.
    CGxEquipment* LoadEquipment(int frame, int attribute, int piece);
    /// The cached piece, without a hold, or null.
    CGxEquipment* FindEquipment(int frame, int attribute, int piece) const;

    /// Dresses the frame of `entries[index]` anew in the chosen pieces.
    bool UpdateFrameEquipment(const AniEntry* entries, int index);
    /// Dresses those of the animation's frames that are not dressed yet.
    bool UpdateAniEquipment(CGxPZxAni* ani);
    /// `table` has as many entries as the animation manager.
    bool UpdateAniEquipmentAll(CGxPZxAni* const* table);

    /// Empties the cache. With `force` the pieces are deleted whoever holds them.
    void ClearEquipList(bool force);
    void DeleteEquipList() { ClearEquipList(false); }
    /// Deletes every animation, frame, piece and module image, whoever holds them.
    void ForceDeleteEquipmentAll();

    /// Null until their sources are set.
    CGxEquipPZFMgr* GetFrameMgr() const { return m_frames.Get(); }
    CGxPZAMgr* GetAniMgr() const { return m_animations.Get(); }

private:
    struct CachedPiece {
        Ref<CGxEquipment> equipment;
        int frame = 0;
        int attribute = 0;
        int piece = 0;
    };

    EquipModule* FindPaletteModule(uint8_t id);
    bool OpenModules();
    void AddChosenPieces(CGxPZxEquipFrame& frame);

    std::vector<CachedPiece> m_cache;
    EquipModuleList m_modules;
    Ref<CGxEquipPZFMgr> m_frames;
    Ref<CGxPZAMgr> m_animations;
    std::unique_ptr<CGxEID> m_file;
    std::vector<int> m_slots;  ///< The chosen piece of each attribute, while open.
};
