// Where a sprite file comes from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hollin/gfx/source/reference.h"
#include "hollin/gfx/source/stream.h"
#include "hollin/platform/mc/kernel.h"

/// The pieces of a source word: one `GXPZX_SRC_` value and, for `CGxPZxMgr`, one `GXPZX_PART_`.
enum GxSourceWord : uint32_t {
    GXPZX_SRC_FILESTREAM = 0x10000000,  ///< A storage file, read as needed.
    GXPZX_SRC_RESOURCE = 0x20000000,    ///< An asset, loaded whole. Unknown values act as this one.
    GXPZX_SRC_FILEMEMORY = 0x40000000,  ///< A storage file, loaded whole.
    GXPZX_SRC_MASK = 0xFF000000,

    GXPZX_PART_PZD = 0x00100000,
    GXPZX_PART_PZF = 0x00200000,
    GXPZX_PART_PZA = 0x00300000,
    GXPZX_PART_ALL = 0x00400000,
    GXPZX_PART_MASK = 0x00FF0000,
};

/// A named source, opened as a stream on demand and shared by the containers that read it.
class CGxPZxResource : public CGxReference {
public:
    void ForceDelete() override;

    bool SetSource(const char* path, uint32_t sourceWord);
    /// True at once when already attached.
    bool AttachResource();
    void DetachResource();

    bool IsAttached() const { return m_stream != nullptr; }
    /// Null while detached.
    CGxStream* GetStream() const { return m_stream.get(); }
    /// Changes with every attach, so that a reader can tell when its copy of the stream is stale.
    uint32_t GetAttachCount() const { return m_attachCount; }

private:
    bool OpenSource(CGxStream& stream);
    bool OpenWholeFile(CGxStream& stream) const;
    bool OpenAsset(CGxStream& stream);

    std::string m_path;
    uint32_t m_sourceWord = 0;
    KnlBuffer m_asset;
    std::unique_ptr<CGxStream> m_stream;
    uint32_t m_attachCount = 0;
};
