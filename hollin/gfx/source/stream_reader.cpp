/*
 * Turns a stream into checked numbers, byte blocks and inflated zlib data. All bytes are taken
 * from the stream in Fill, which Number and Bytes call. Require can clear m_ok but never set it
 * again, so a failed reader stays failed, and a size found in the data is checked before memory is
 * allocated for it.
 */
#include "hollin/gfx/source/stream_reader.h"

#include <zlib.h>

#include "hollin/platform/runtime/byte_reader.h"

namespace {

/// No deflate stream expands by more than this.
constexpr uint64_t kMaxInflation = 1032;

}  // namespace

std::vector<uint8_t> StreamReader::Bytes(uint32_t count) {
    if (!Require(count <= Remaining())) {
        return {};
    }
    std::vector<uint8_t> bytes(count);
    if (!Fill(bytes.data(), count)) {
        return {};
    }
    return bytes;
}

std::vector<uint8_t> StreamReader::Unpack(uint32_t packedSize, uint32_t plainSize) {
    return packedSize == 0 ? Bytes(plainSize) : Inflate(packedSize, plainSize);
}

std::vector<uint8_t> StreamReader::PackedBody() {
    const uint32_t plainSize = U32();
    const uint32_t packedSize = U32();
    return Inflate(packedSize, plainSize);
}

bool StreamReader::Skip(uint32_t count) {
    // The check against Remaining comes first, so the sum cannot wrap past 32 bits.
    return Require(count <= Remaining()) && SeekTo(Position() + count);
}

bool StreamReader::SeekTo(uint32_t position) {
    return Require(m_ok && m_stream->SeekTo(position));
}

uint32_t StreamReader::Position() {
    const std::optional<uint32_t> position = m_ok ? m_stream->Tell() : std::nullopt;
    return Require(position.has_value()) ? *position : 0;
}

uint32_t StreamReader::Remaining() {
    const uint32_t position = Position();
    const std::optional<uint32_t> size = m_ok ? m_stream->Size() : std::nullopt;
    return Require(size && *size >= position) ? *size - position : 0;
}

uint32_t StreamReader::Number(uint32_t width) {
    uint8_t bytes[sizeof(uint32_t)] = {};
    // Bytes beyond the width stay 0, so a 2-byte read of 34 12 decodes as 34 12 00 00, which is
    // 0x1234.
    return Fill(bytes, width) ? ByteReader(bytes, sizeof bytes).u32() : 0;
}

bool StreamReader::Fill(uint8_t* buffer, uint32_t count) {
    return Require(m_ok &&
                   (count == 0 || m_stream->Read(buffer, count) == static_cast<int32_t>(count)));
}

std::vector<uint8_t> StreamReader::Inflate(uint32_t packedSize, uint32_t plainSize) {
    const std::vector<uint8_t> packed = Bytes(packedSize);
    // The product is 64-bit and cannot wrap. Ten packed bytes allow at most 10320 plain ones. If
    // Bytes failed above, this fails too.
    if (!Require(plainSize <= packedSize * kMaxInflation && plainSize < CGxStream::kSizeMask)) {
        return {};
    }
    std::vector<uint8_t> plain(plainSize);
    uLongf length = plainSize;
    const int result = uncompress(plain.data(), &length, packed.data(), packedSize);
    if (!Require(result == Z_OK && length == plainSize)) {
        return {};
    }
    return plain;
}
