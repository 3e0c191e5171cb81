/*
 * Turns a path and source word into a stream on the first attach and keeps it until detached. The
 * source bits choose between a file read as needed, a file copied whole into memory and an asset.
 * Each successful attach raises a count by which readers notice that their stream is outdated.
 */
#include "hollin/gfx/source/resource.h"

#include <utility>

#include "hollin/platform/mc/files.h"
#include "hollin/platform/runtime/resources.h"

namespace {

// The size shares one word with the stream kind, so it must stay below the mask that separates
// them.
bool fitsMemoryStream(int size) {
    return size >= 0 && static_cast<uint32_t>(size) < CGxStream::kSizeMask;
}

}  // namespace

void CGxPZxResource::ForceDelete() {
    DetachResource();
    m_path.clear();
}

bool CGxPZxResource::SetSource(const char* path, uint32_t sourceWord) {
    if (path == nullptr) {
        return false;
    }
    // A stream that is already attached keeps reading the old source until DetachResource.
    m_path = path;
    m_sourceWord = sourceWord;
    return true;
}

bool CGxPZxResource::AttachResource() {
    if (IsAttached()) {
        return true;
    }
    auto stream = std::make_unique<CGxStream>();
    if (m_path.empty() || !OpenSource(*stream)) {
        // OpenAsset may have stored an asset before failing, and this frees it.
        DetachResource();
        return false;
    }
    m_stream = std::move(stream);
    ++m_attachCount;
    return true;
}

void CGxPZxResource::DetachResource() {
    // The stream goes before the asset because it reads the asset's memory in place.
    m_stream.reset();
    m_asset.reset();
}

bool CGxPZxResource::OpenSource(CGxStream& stream) {
    switch (m_sourceWord & GXPZX_SRC_MASK) {
        case GXPZX_SRC_FILESTREAM:
            return stream.InitStream(m_path.c_str(), GXSTREAM_FILE_NAME);
        case GXPZX_SRC_FILEMEMORY:
            return OpenWholeFile(stream);
        default:
            return OpenAsset(stream);
    }
}

bool CGxPZxResource::OpenWholeFile(CGxStream& stream) const {
    CGxStream file(m_path.c_str(), GXSTREAM_FILE_NAME);
    MC_FileInfo info;
    if (!file.IsValid() || MC_fsFileAttribute(m_path.c_str(), &info, MC_DIR_PRIVATE) < 0 ||
        !fitsMemoryStream(info.size)) {
        return false;
    }
    const auto size = static_cast<uint32_t>(info.size);
    // The buffer frees the block after a short read; on success release() hands it to the stream,
    // which frees it on closing.
    KnlBuffer block(static_cast<uint8_t*>(MC_knlAlloc(size)));
    return block && file.Read(block.get(), size) == info.size &&
           stream.InitStream(block.release(), GXSTREAM_OWNED_MEMORY | size);
}

bool CGxPZxResource::OpenAsset(CGxStream& stream) {
    int size = 0;
    m_asset.reset(GcxLoadResData(m_path.c_str(), &size));
    return m_asset && fitsMemoryStream(size) &&
           stream.InitStream(m_asset.get(), GXSTREAM_MEMORY | static_cast<uint32_t>(size));
}
