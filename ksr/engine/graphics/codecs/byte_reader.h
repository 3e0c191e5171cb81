#pragma once

#include <cstddef>
#include <cstdint>

/// Bytes that someone else owns.
struct ByteView {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

/// Reads a file's bytes front to back. A read past the end yields nothing or 0, and from then on
/// `failed` holds, so a run of reads needs one check.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_rest(bytes) {}

    ByteView take(size_t count) {
        if (count > m_rest.size) {
            m_failed = true;
            m_rest.size = 0;
            return {};
        }
        const ByteView taken{m_rest.data, count};
        m_rest = {m_rest.data + count, m_rest.size - count};
        return taken;
    }

    uint8_t byte() {
        const ByteView taken = take(1);
        return taken.size == 1 ? *taken.data : 0;
    }

    uint32_t bigEndian(int byteCount) {
        uint32_t value = 0;
        for (int i = 0; i < byteCount; ++i) {
            value = value << 8 | byte();
        }
        return value;
    }

    uint32_t littleEndian(int byteCount) {
        uint32_t value = 0;
        for (int i = 0; i < byteCount; ++i) {
            value |= uint32_t{byte()} << (8 * i);
        }
        return value;
    }

    void skipText() {
        while (byte() != 0) {
        }
    }

    ByteView rest() const { return m_rest; }
    bool failed() const { return m_failed; }

private:
    ByteView m_rest;
    bool m_failed = false;
};
