// The one way in for bytes that come from outside: assets, save files and the network.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

/// Reads little-endian values from a block that it does not own.
///
/// A read past the end fails the reader for good: that read and every later one gives zero, so a
/// parser reads a whole record and asks `ok` once.
class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const void* data, size_t size)
        : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0) {}

    bool ok() const { return m_ok; }
    /// For a parser that finds a value which it cannot accept.
    void fail() { m_ok = false; }

    size_t size() const { return m_size; }
    size_t position() const { return m_position; }
    size_t remaining() const { return m_ok ? m_size - m_position : 0; }

    uint8_t u8() { return static_cast<uint8_t>(number(1)); }
    uint16_t u16() { return static_cast<uint16_t>(number(2)); }
    uint32_t u32() { return number(4); }
    int8_t s8() { return static_cast<int8_t>(u8()); }
    int16_t s16() { return static_cast<int16_t>(u16()); }
    int32_t s32() { return static_cast<int32_t>(u32()); }

    /// Moves to a position counted from the start; the very end is a valid one.
    bool seek(uint64_t position) {
        m_ok = m_ok && position <= m_size;
        if (m_ok) {
            m_position = static_cast<size_t>(position);
        }
        return m_ok;
    }

    /// Counts are 64 bits wide so that a product of two fields cannot wrap on a 32-bit machine.
    bool skip(uint64_t count) {
        m_ok = m_ok && count <= remaining();
        return seek(m_position + count);
    }

    /// Steps over `count` bytes and returns where they start, or null when they are not all there.
    const uint8_t* bytes(uint64_t count) {
        const size_t start = m_position;
        return skip(count) ? m_data + start : nullptr;
    }

    /// Copies `count` bytes. `out` is left alone when they are not all there.
    bool read(void* out, size_t count) {
        const uint8_t* source = bytes(count);
        if (source && count > 0) {
            std::memcpy(out, source, count);
        }
        return m_ok;
    }

    /// Steps over `count` bytes and returns a reader of just those, failed if this one is.
    ByteReader slice(uint64_t count) {
        ByteReader part(bytes(count), static_cast<size_t>(count));
        part.m_ok = m_ok;
        return part;
    }

private:
    uint32_t number(size_t width) {
        const uint8_t* source = bytes(width);
        uint32_t value = 0;
        for (size_t i = 0; source && i < width; ++i) {
            value |= uint32_t{source[i]} << (8 * i);
        }
        return value;
    }

    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_position = 0;
    bool m_ok = true;
};
