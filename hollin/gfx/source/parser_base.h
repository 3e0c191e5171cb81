// What the parsers of all sprite files share: the file header, the package and the index table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hollin/gfx/source/reference.h"
#include "hollin/gfx/source/resource.h"
#include "hollin/gfx/source/stream_reader.h"

/// The kinds of sprite file. The first three are also the parts of a package, in its order.
enum GxContentsType : int32_t {
    GXPZX_CONTENTS_PZD = 0,
    GXPZX_CONTENTS_PZF = 1,
    GXPZX_CONTENTS_PZA = 2,
    GXPZX_CONTENTS_EID = 3,
    GXPZX_CONTENTS_MPL = 4,
};

struct tagPZxHeader {
    uint8_t tag[3] = {};
    uint8_t version = 0;
};
static_assert(sizeof(tagPZxHeader) == 4);

class CGxPZxParserBase {
public:
    explicit CGxPZxParserBase(uint8_t version = 0) : m_version(version) {}
    CGxPZxParserBase(const CGxPZxParserBase&) = delete;
    CGxPZxParserBase& operator=(const CGxPZxParserBase&) = delete;
    virtual ~CGxPZxParserBase() = default;

    /// Rewinds, and fails without a valid stream. Derived parsers call it first.
    virtual bool Open();
    /// Rewinds and clears the opened mark.
    virtual void Close();
    /// With `share` the parser reads through a stream of its own, attached to the resource's.
    virtual void SetResource(CGxPZxResource* resource, bool share);
    void ReleaseStream();

    bool IsOpen() const { return m_opened; }
    bool HasResource() const { return static_cast<bool>(m_resource); }
    /// The version that a stand-alone file must carry.
    uint8_t GetVersion() const { return m_version; }
    void SetVersion(uint8_t version) { m_version = version; }
    /// Null without a resource, or when the resource has been detached since it was set.
    CGxStream* GetStream() const;

    /// True when `header` begins a file of this tag and version, or a package that has the part;
    /// the stream then stands at the format's first field. Tags compare by their letters' sum.
    static bool CheckPZxType(const tagPZxHeader* header, CGxStream* stream, int part,
                             const char* tag, int version);

    bool MoveTopIndexTable();
    /// Moves to item `index`'s record and answers its offset. Nothing when the index is beyond the
    /// table or the offset beyond the stream.
    std::optional<uint32_t> SeekIndexTable(int index);

protected:
    /// Reads on from the current position.
    StreamReader Reader() const { return StreamReader(GetStream()); }
    /// Reads item `index`'s record; a failed reader when `SeekIndexTable` finds none.
    StreamReader ItemReader(int index);
    /// The entry alone, for a table whose offsets count within another stream.
    std::optional<uint32_t> ReadIndexEntry(int index);

    /// Reads the four header bytes and checks them against the parser's version.
    bool ReadFileHeader(GxContentsType part, const char* tag);
    /// Notes that a table of `count` entries starts here and moves past it; false when cut short.
    bool ReadIndexTable(int count);
    /// From now on reads `body` in place of the resource, until `Close`.
    void ReadFromBody(std::vector<uint8_t> body);
    void MarkOpened() { m_opened = true; }

private:
    void DropBody();

    uint32_t m_indexTablePosition = 0;
    int m_indexCount = 0;
    Ref<CGxPZxResource> m_resource;
    uint32_t m_attachCount = 0;  ///< The resource's, when it was set.
    std::unique_ptr<CGxStream> m_privateStream;
    std::vector<uint8_t> m_body;
    std::unique_ptr<CGxStream> m_bodyStream;
    uint8_t m_version = 0;
    bool m_opened = false;
};
