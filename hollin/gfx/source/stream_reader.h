#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gfx/source/stream.h"

/// Checked little-endian reading from a stream's current position. After the first short read or
/// bad seek every call gives 0 or nothing, so a parser reads a whole record and asks `Ok` once.
/// No call allocates more than the data that is really there can fill.
class StreamReader {
public:
    /// A null or closed stream gives a reader that has already failed.
    explicit StreamReader(CGxStream* stream)
        : m_stream(stream), m_ok(stream != nullptr && stream->IsValid()) {}

    bool Ok() const { return m_ok; }
    /// Fails the reader unless `condition` holds; answers `Ok`.
    bool Require(bool condition) { return m_ok = m_ok && condition; }

    uint8_t U8() { return static_cast<uint8_t>(Number(1)); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16() { return static_cast<uint16_t>(Number(2)); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32() { return Number(4); }

    std::vector<uint8_t> Bytes(uint32_t count);
    /// `plainSize` bytes: as they stand when `packedSize` is 0, else from a zlib stream that long.
    std::vector<uint8_t> Unpack(uint32_t packedSize, uint32_t plainSize);
    /// A compressed body: u32 unpacked size, u32 packed size, zlib stream.
    std::vector<uint8_t> PackedBody();

    /// Both may end exactly at the end of the data. They answer `Ok`.
    bool Skip(uint32_t count);
    bool SeekTo(uint32_t position);

    uint32_t Position();
    uint32_t Remaining();

private:
    uint32_t Number(uint32_t width);
    bool Fill(uint8_t* buffer, uint32_t count);
    std::vector<uint8_t> Inflate(uint32_t packedSize, uint32_t plainSize);

    CGxStream* m_stream = nullptr;
    bool m_ok = false;
};
