#pragma once

#include <cstdint>

#include "ksr/engine/graphics/codecs/byte_reader.h"

/// Reads bits, least significant first. Past the end it yields zeros and `overran` holds.
class BitReader {
public:
    /// What may be peeked at and dropped after one `refill`.
    static constexpr unsigned kRefilledBits = 56;

    BitReader() = default;
    explicit BitReader(ByteView bytes) : m_bytes(bytes) {}

    void refill() {
        if (m_position + sizeof m_window <= m_bytes.size) {
            // The bits above the count are those of the next byte, and are merged in again later.
            m_window |= wordAt(m_bytes.data + m_position) << m_count;
            m_position += (kRefilledBits + 7 - m_count) / 8;
            m_count |= kRefilledBits;
            return;
        }
        for (; m_count < kRefilledBits; m_count += 8, ++m_position) {
            if (m_position < m_bytes.size) {
                m_window |= uint64_t{m_bytes.data[m_position]} << m_count;
            }
        }
    }

    uint32_t peek(unsigned count) const {
        return static_cast<uint32_t>(m_window) & ((1u << count) - 1);
    }

    void drop(unsigned count) {
        m_window >>= count;
        m_count -= count;
    }

    uint32_t take(unsigned count) {
        const uint32_t bits = peek(count);
        drop(count);
        return bits;
    }

    bool overran() const { return bytesBegun() > m_bytes.size; }

    /// The bytes of which no bit has been taken.
    ByteView untouchedBytes() const {
        return overran() ? ByteView{}
                         : ByteView{m_bytes.data + bytesBegun(), m_bytes.size - bytesBegun()};
    }

private:
    /// Written out so that compilers make one load of it.
    static uint64_t wordAt(const uint8_t* b) {
        return uint64_t{b[0]} | uint64_t{b[1]} << 8 | uint64_t{b[2]} << 16 | uint64_t{b[3]} << 24 |
               uint64_t{b[4]} << 32 | uint64_t{b[5]} << 40 | uint64_t{b[6]} << 48 |
               uint64_t{b[7]} << 56;
    }

    size_t bytesBegun() const { return m_position - m_count / 8; }

    ByteView m_bytes;
    size_t m_position = 0;  ///< Of the first byte that is not counted in the window.
    uint64_t m_window = 0;
    unsigned m_count = 0;
};
