/*
 * Gives the sprite parsers their stream, header check and index table. A derived parser rewinds,
 * reads the header, which may lead into a package part, and notes where the index table starts;
 * items are then found through its offsets. Reading goes to an in-memory body if there is one,
 * then to a private stream, then to the resource's own.
 */
#include "hollin/gfx/source/parser_base.h"

#include <array>

namespace {

constexpr char kPackageTag[] = "PZX";
constexpr int kPackageVersion = 1;
constexpr int kPackagePartCount = 3;
constexpr uint32_t kIndexEntrySize = 4;

// The order of the letters does not matter to the sum: "PZX" gives 80 + 90 + 88 = 258, and so
// would "XZP".
template <class Letter>
int letterSum(const Letter* tag) {
    return static_cast<uint8_t>(tag[0]) + static_cast<uint8_t>(tag[1]) +
           static_cast<uint8_t>(tag[2]);
}

// Expects the stream just behind the four header bytes, where three 32-bit offsets stand, one for
// each part.
bool seekPackagePart(CGxStream* stream, int part) {
    StreamReader reader(stream);
    std::array<uint32_t, kPackagePartCount> offsets{};
    for (uint32_t& offset : offsets) {
        offset = reader.U32();
    }
    // An offset into the package's own header, such as 0, leads to no part.
    return part >= 0 && part < kPackagePartCount && offsets[part] >= reader.Position() &&
           reader.SeekTo(offsets[part]);
}

}  // namespace

bool CGxPZxParserBase::Open() {
    return Reader().SeekTo(0);
}

void CGxPZxParserBase::Close() {
    // The body goes first, so that the rewind below acts on the resource's stream and not on the
    // body's.
    DropBody();
    Reader().SeekTo(0);
    m_indexCount = 0;
    m_opened = false;
}

void CGxPZxParserBase::SetResource(CGxPZxResource* resource, bool share) {
    // The new hold is taken before the old one is dropped, since both may be on the same resource
    // and the release could otherwise delete it.
    Ref<CGxPZxResource> held = Ref<CGxPZxResource>::Retain(resource);
    ReleaseStream();
    m_resource = std::move(held);
    m_indexTablePosition = 0;
    m_indexCount = 0;
    m_opened = false;
    if (resource == nullptr) {
        return;
    }
    // Remembered so that GetStream can refuse a resource that has been detached and attached
    // again, whose old private stream would point at a closed source.
    m_attachCount = resource->GetAttachCount();
    if (share && resource->IsAttached()) {
        m_privateStream = std::make_unique<CGxStream>(resource->GetStream());
    }
}

void CGxPZxParserBase::ReleaseStream() {
    DropBody();
    m_privateStream.reset();
    if (m_resource) {
        // The resource's stream may serve other parsers, so it is left at its start.
        StreamReader(m_resource->GetStream()).SeekTo(0);
        m_resource.Reset();
    }
}

CGxStream* CGxPZxParserBase::GetStream() const {
    if (m_bodyStream) {
        return m_bodyStream.get();
    }
    if (!m_resource || !m_resource->IsAttached() || m_resource->GetAttachCount() != m_attachCount) {
        return nullptr;
    }
    return m_privateStream ? m_privateStream.get() : m_resource->GetStream();
}

bool CGxPZxParserBase::CheckPZxType(const tagPZxHeader* header, CGxStream* stream, int part,
                                    const char* tag, int version) {
    const int sum = letterSum(header->tag);
    if (sum == letterSum(tag) && header->version == version) {
        return true;
    }
    // The part is looked for only when the stand-alone tag or version did not match.
    return sum == letterSum(kPackageTag) && header->version == kPackageVersion &&
           seekPackagePart(stream, part);
}

bool CGxPZxParserBase::MoveTopIndexTable() {
    return Reader().SeekTo(m_indexTablePosition);
}

std::optional<uint32_t> CGxPZxParserBase::SeekIndexTable(int index) {
    const std::optional<uint32_t> offset = ReadIndexEntry(index);
    return offset && Reader().SeekTo(*offset) ? offset : std::nullopt;
}

StreamReader CGxPZxParserBase::ItemReader(int index) {
    return StreamReader(SeekIndexTable(index) ? GetStream() : nullptr);
}

std::optional<uint32_t> CGxPZxParserBase::ReadIndexEntry(int index) {
    if (index < 0 || index >= m_indexCount || !MoveTopIndexTable()) {
        return std::nullopt;
    }
    StreamReader reader = Reader();
    // Entries are four bytes wide, so entry 3 starts 12 bytes into the table.
    reader.Skip(kIndexEntrySize * static_cast<uint32_t>(index));
    const uint32_t offset = reader.U32();
    return reader.Ok() ? std::optional(offset) : std::nullopt;
}

bool CGxPZxParserBase::ReadFileHeader(GxContentsType part, const char* tag) {
    StreamReader reader = Reader();
    tagPZxHeader header;
    for (uint8_t& letter : header.tag) {
        letter = reader.U8();
    }
    header.version = reader.U8();
    return reader.Ok() && CheckPZxType(&header, GetStream(), part, tag, m_version);
}

bool CGxPZxParserBase::ReadIndexTable(int count) {
    StreamReader reader = Reader();
    m_indexTablePosition = reader.Position();
    const bool whole = reader.Skip(kIndexEntrySize * static_cast<uint32_t>(count));
    // A table that is cut short counts as empty, which makes every later index lookup fail.
    m_indexCount = whole ? count : 0;
    return whole;
}

void CGxPZxParserBase::ReadFromBody(std::vector<uint8_t> body) {
    m_body = std::move(body);
    // The stream reads the bytes of m_body in place, so m_body must stay unchanged for as long as
    // this stream exists.
    m_bodyStream = std::make_unique<CGxStream>(
        m_body.data(), GXSTREAM_MEMORY | static_cast<uint32_t>(m_body.size()));
}

void CGxPZxParserBase::DropBody() {
    m_bodyStream.reset();
    m_body = std::vector<uint8_t>();
}
