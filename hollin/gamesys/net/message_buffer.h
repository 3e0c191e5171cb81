#pragma once

#include <cstdint>
#include <vector>

#include "hollin/platform/runtime/byte_reader.h"

/// Holds one frame: the request being built, or the answer being collected and then read.
class CGsNetBuffer {
public:
    /// A frame's length has 16 bits, so a greater capacity is cut to that.
    explicit CGsNetBuffer(int capacity);
    CGsNetBuffer(const CGsNetBuffer&) = delete;
    CGsNetBuffer& operator=(const CGsNetBuffer&) = delete;

    void Clear();
    int capacity() const { return static_cast<int>(m_bytes.size()); }
    int used() const { return m_used; }
    uint8_t* data() { return m_bytes.data(); }
    const uint8_t* data() const { return m_bytes.data(); }

    /// Appends `count` bytes, zeros for null. What does not fit is dropped, and `overflowed` says
    /// so until `Clear`.
    void Set(const void* bytes, int count);
    void SetU1(uint8_t value) { Set(&value, sizeof value); }
    void SetU2(uint16_t value);
    void SetU4(uint32_t value);
    bool overflowed() const { return m_overflowed; }
    void dropFront(int count);

    /// Starts reading at the first byte. Past the last one, every read gives zeros.
    void Rewind();
    /// A null `out` skips.
    void Get(void* out, int count);
    uint32_t U4() { return m_reader.u32(); }
    /// The read position itself, for the other widths and for `ok`.
    ByteReader& reader() { return m_reader; }

private:
    std::vector<uint8_t> m_bytes;
    int m_used = 0;
    bool m_overflowed = false;
    ByteReader m_reader;
};
