/*
 * Builds the parts of sprite files and stores them, either alone or together in a package. A
 * `PartWriter` collects bytes and remembers where it reserved offsets, and `finish` hands both
 * over as a `SpritePart`. Until then offsets count from the part's first byte; `place` appends the
 * part to a file and moves the recorded offsets by the position where it landed.
 */
#include "formats/sprite_section.h"

#include <zlib.h>

#include <stdexcept>
#include <utility>

namespace formats {
namespace {

constexpr int kPackageVersion = 1;
constexpr size_t kOffsetSize = 4;

// Lowest byte first: 10 01 00 00 in hex gives 0x110. `at` throws when the field runs past the end
// of the data.
uint32_t readU32(const Bytes& data, size_t position) {
    uint32_t value = 0;
    for (size_t i = 0; i < kOffsetSize; ++i) {
        value |= uint32_t{data.at(position + i)} << (8 * i);
    }
    return value;
}

void place(ByteWriter& file, const SpritePart& part) {
    const size_t start = file.size();
    file.bytes(part.data);
    for (const size_t field : part.offsetFields) {
        // In a package the first part starts at 16, after 4 header bytes and three offsets, so its
        // offset of 8 becomes 24.
        file.patchU32(start + field, static_cast<uint32_t>(start) + readU32(part.data, field));
    }
}

}  // namespace

size_t PartWriter::reserveOffset() {
    m_offsetFields.push_back(size());
    u32(0);
    return m_offsetFields.back();
}

void PartWriter::pointHere(size_t field) {
    patchU32(field, static_cast<uint32_t>(size()));
}

void PartWriter::indexedRecords(const std::vector<Bytes>& records) {
    std::vector<size_t> fields(records.size());
    // All offsets are reserved before any record, which keeps the table in one piece. Two records
    // of 5 and 3 bytes in an empty part get the offsets 8 and 13.
    for (size_t& field : fields) {
        field = reserveOffset();
    }
    for (size_t i = 0; i < records.size(); ++i) {
        pointHere(fields[i]);
        bytes(records[i]);
    }
}

void PartWriter::indexedPackedRecords(const std::vector<Bytes>& records) {
    ByteWriter body;
    for (const Bytes& record : records) {
        // Written as a plain number and not reserved, since it counts within the unpacked body and
        // must not move when the part is placed.
        u32(static_cast<int64_t>(body.size()));
        body.bytes(record);
    }
    packedBody(body.data());
}

void PartWriter::packedBody(const Bytes& body) {
    const Bytes packed = deflated(body);
    u32(static_cast<int64_t>(body.size())).u32(static_cast<int64_t>(packed.size())).bytes(packed);
}

SpritePart PartWriter::finish(std::string tag, uint8_t version) const {
    return {std::move(tag), version, data(), m_offsetFields};
}

Bytes deflated(const Bytes& plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, plain.data(), plain.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress a sprite file");
    }
    // `compress2` has replaced the upper bound in `size` with the real length.
    packed.resize(size);
    return packed;
}

size_t checkedCount(size_t count, size_t limit, const char* what) {
    if (count > limit) {
        throw std::invalid_argument(std::to_string(count) + " " + what +
                                    ": the file format holds at most " + std::to_string(limit));
    }
    return count;
}

Bytes writeStandAlone(const SpritePart& part) {
    ByteWriter file;
    if (!part.tag.empty()) {
        file.text(part.tag).u8(part.version);
    }
    place(file, part);
    return file.data();
}

Bytes writePackage(const SpritePart& images, const std::optional<SpritePart>& frames,
                   const std::optional<SpritePart>& animations) {
    const std::optional<SpritePart> parts[] = {images, frames, animations};
    ByteWriter file;
    file.text("PZX").u8(kPackageVersion);
    size_t field = file.size();
    file.zeros(kOffsetSize * std::size(parts));
    for (const std::optional<SpritePart>& part : parts) {
        if (part) {
            file.patchU32(field, static_cast<uint32_t>(file.size()));
            place(file, *part);
        }
        // Also steps past a part that is left out, whose offset stays 0.
        field += kOffsetSize;
    }
    return file.data();
}

}  // namespace formats
