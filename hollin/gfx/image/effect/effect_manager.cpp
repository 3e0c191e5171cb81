/*
 * Serves images with the effect codes of a frame part already applied, building each variant on
 * first request and caching it by image index and code list. Parts that need no variant go to the
 * base manager and its table. The cache has its own hold on each variant, apart from those given
 * to callers.
 */
#include "hollin/gfx/image/effect/effect_manager.h"

#include "hollin/gfx/frame/placed_image.h"
#include "hollin/gfx/image/effect/effect_pzd.h"

void CGxEffectPZDMgr::ClearImageTable(bool force) {
    CGxPZDMgr::ClearImageTable(force);
    // Variants live outside the base table, so they need their own pass. The emptied records are
    // then removed, so that no later search finds one without an image.
    for (auto& entry : m_effected) {
        DeleteEFFECTED_BITMAP(&entry.second, force);
    }
    m_effected.clear();
}

CGxPZxBitmap* CGxEffectPZDMgr::LoadImage(uint16_t index, const FramePart* parts, int part,
                                         int16_t* /*dx*/, int16_t* /*dy*/, int /*first*/) {
    if (!NeedsEffectedImage(parts, part)) {
        return CGxPZDMgr::LoadImage(index);
    }
    CGxPZxBitmap* bitmap = FindEffectedImage(index, parts, part);
    if (bitmap == nullptr && index < GetCount()) {
        const std::vector<uint8_t>& codes = parts[part].codes;
        const tagEffect effect{codes.data(), static_cast<uint16_t>(codes.size())};
        bitmap = GetContainer()->GetBitmap(index, &effect);
        if (bitmap != nullptr) {
            AddNewEFFECTED_BITMAP(index, bitmap, parts, part);
        }
    }
    // The hold from `GetBitmap` stays with the cache, so the caller gets a further one, on a fresh
    // variant as on a cached one.
    return Ref<CGxPZxBitmap>::Retain(bitmap).Detach();
}

CGxPZxBitmap* CGxEffectPZDMgr::FindEffectedImage(uint16_t index, const FramePart* parts,
                                                 int part) const {
    const auto [begin, end] = m_effected.equal_range(index);
    for (auto entry = begin; parts != nullptr && entry != end; ++entry) {
        // The lists must match in full and in order: the same two codes the other way round make a
        // second variant of the image.
        if (entry->second.codes == parts[part].codes) {
            return entry->second.bitmap.Get();
        }
    }
    return nullptr;
}

std::unique_ptr<CGxPZD> CGxEffectPZDMgr::NewContainer() const {
    return std::make_unique<CGxEffectPZD>();
}

bool CGxEffectPZDMgr::NeedsEffectedImage(const FramePart* parts, int part) const {
    if (parts == nullptr || parts[part].codes.empty()) {
        return false;
    }
    // With flip images disabled, a part that only flips shares the plain image. A flip mixed with
    // other codes still gets its own variant.
    return g_bEnableMakeFlipImage || HasFlipEffect(parts, part) != FLIP_EFFECT_ONLY;
}

void CGxEffectPZDMgr::AddNewEFFECTED_BITMAP(uint16_t index, CGxPZxBitmap* bitmap,
                                            const FramePart* parts, int part) {
    m_effected.emplace(index,
                       tagEffectedBitmap{Ref<CGxPZxBitmap>::Adopt(bitmap), parts[part].codes});
}

void CGxEffectPZDMgr::DeleteEFFECTED_BITMAP(tagEffectedBitmap* record, bool force) {
    // `Detach` comes first so that the reference no longer owns the image when it is
    // force-released; otherwise the reset below would release it again. Without `force` the reset
    // just drops the cache's hold, and the image lives on while others hold it.
    if (force) {
        record->bitmap.Detach()->ForceRelease();
    }
    *record = {};
}
