/*
 * Fills a block of fixed size from the front, and reads it back through a reader that `Rewind`
 * sets over the bytes in use. Numbers are written low byte first.
 */
#include "hollin/gamesys/net/message_buffer.h"

#include <algorithm>

CGsNetBuffer::CGsNetBuffer(int capacity)
    : m_bytes(static_cast<size_t>(std::clamp<int>(capacity, 0, UINT16_MAX))) {}

void CGsNetBuffer::Clear() {
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
    m_used = 0;
    m_overflowed = false;
    m_reader = {};
}

void CGsNetBuffer::Set(const void* bytes, int count) {
    // A piece goes in whole or not at all. A smaller one may still fit afterwards, so the flag has
    // to stay set.
    if (count < 0 || count > capacity() - m_used) {
        m_overflowed = true;
        return;
    }
    if (bytes) {
        std::copy_n(static_cast<const uint8_t*>(bytes), count, data() + m_used);
    } else {
        std::fill_n(data() + m_used, count, 0);
    }
    m_used += count;
}

void CGsNetBuffer::SetU2(uint16_t value) {
    SetU1(static_cast<uint8_t>(value));
    SetU1(static_cast<uint8_t>(value >> 8));
}

void CGsNetBuffer::SetU4(uint32_t value) {
    SetU2(static_cast<uint16_t>(value));
    SetU2(static_cast<uint16_t>(value >> 16));
}

void CGsNetBuffer::dropFront(int count) {
    // `SendPacket` passes a write's result straight in, and an error code below 0 then drops
    // nothing.
    count = std::clamp(count, 0, m_used);
    std::rotate(data(), data() + count, data() + m_used);
    m_used -= count;
}

void CGsNetBuffer::Rewind() {
    // The reader covers what is used now; after a later `Set` it must be set again.
    m_reader = ByteReader(data(), static_cast<size_t>(m_used));
}

void CGsNetBuffer::Get(void* out, int count) {
    if (count < 0) {
        m_reader.fail();
    } else if (!out) {
        m_reader.skip(static_cast<size_t>(count));
    } else if (!m_reader.read(out, static_cast<size_t>(count))) {
        std::fill_n(static_cast<uint8_t*>(out), count, 0);
    }
}
