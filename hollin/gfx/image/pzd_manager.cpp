/*
 * Keeps one container and a table of the images decoded from it. Setting a source discards both
 * and builds a new container; `Open` then sizes the table by the container's image count, and
 * `LoadImage` fills it on request. `Close` touches only the container, so images that were loaded
 * stay in the table.
 */
#include "hollin/gfx/image/pzd_manager.h"

void CGxPZDMgr::ForceDelete() {
    DeleteImageTable();
    m_container.reset();
}

void CGxPZDMgr::ClearImageTable(bool force) {
    m_images.Clear(force);
}

void CGxPZDMgr::DeleteImageTable() {
    ClearImageTable(false);
    m_images.Delete();
}

bool CGxPZDMgr::SetSource(const char* path, uint32_t sourceWord, bool unused) {
    return ReplaceContainer().SetSource(path, sourceWord, unused);
}

// A null resource answers false before anything is replaced, so the manager keeps the source it
// had.
bool CGxPZDMgr::SetResource(CGxPZxResource* resource) {
    // The container that is replaced may be the resource's last holder.
    const auto held = Ref<CGxPZxResource>::Retain(resource);
    return held && ReplaceContainer().SetResource(resource, true);
}

bool CGxPZDMgr::Open() {
    if (!m_container || !m_container->Open()) {
        return false;
    }
    m_images.Create(m_container->GetTotalContentsCount());
    return true;
}

void CGxPZDMgr::Close() {
    if (m_container) {
        m_container->Close();
    }
}

CGxPZxBitmap* CGxPZDMgr::LoadImage(uint16_t index, const FramePart* /*parts*/, int /*part*/,
                                   int16_t* /*dx*/, int16_t* /*dy*/, int /*first*/) {
    return m_images.Load(index, [&] { return m_container->GetBitmap(index); });
}

bool CGxPZDMgr::SetMPLSource(const char* /*path*/, uint32_t /*sourceWord*/, bool /*unused*/) {
    return false;
}

bool CGxPZDMgr::SetMPLResource(CGxPZxResource* /*resource*/) {
    return false;
}

CGxPZxBitmap** CGxPZDMgr::LoadImageAll() {
    // Goes through the virtual `LoadImage`, so a derived manager fills the table with its own kind
    // of image.
    return m_images.LoadAll([this](int index) { return LoadImage(static_cast<uint16_t>(index)); });
}

CGxPalette16* CGxPZDMgr::GetPalette16() const {
    return m_container ? m_container->GetPalette16() : nullptr;
}

std::unique_ptr<CGxPZD> CGxPZDMgr::NewContainer() const {
    return std::make_unique<CGxPZD>();
}

// `NewContainer` is virtual, which is how a derived manager gets its own container and parser
// here. The version and kind are handed over at this moment, so a later `SetKind` has no effect on
// the present parser.
CGxPZD& CGxPZDMgr::ReplaceContainer() {
    ForceDelete();
    m_container = NewContainer();
    CGxPZDParser* parser = m_container->CreateParser();
    parser->SetVersion(m_version);
    parser->SetRequiredKind(m_kind);
    return *m_container;
}
