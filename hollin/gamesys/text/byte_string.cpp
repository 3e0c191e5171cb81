/*
 * Builds, grows and compares the byte string. Growth tests count one byte beyond the content, so a
 * zero always remains after it, and the appending code writes no terminator because the unused
 * part of the block is already zero.
 */
#include "hollin/gamesys/text/byte_string.h"

#include <algorithm>

CScStr::CScStr(std::string_view bytes) : m_block(bytes.size() + kSpareCapacity) {
    appendBytes(bytes);
}

CScStr& CScStr::operator=(const CScStr& other) {
    if (this != &other) {
        clear();
        Append(other);
    }
    return *this;
}

void CScStr::Append(char byte) {
    if (m_size + 1 >= capacity()) {
        // `AppendCapacity` adds to the present capacity, so the block more than doubles: 15
        // becomes 15 + 15 + 10 = 40.
        AppendCapacity(capacity() + kSpareCapacity);
    }
    m_block[m_size++] = byte;
}

void CScStr::appendBytes(std::string_view bytes) {
    const int length = static_cast<int>(bytes.size());
    // `bytes` may lie in this string's own block, which must then outlive the copy.
    std::vector<char> oldBlock;
    if (m_size + length >= capacity()) {
        oldBlock.swap(m_block);
        m_block = oldBlock;
        AppendCapacity(capacity() + kSpareCapacity + length);
    }
    std::copy(bytes.begin(), bytes.end(), m_block.begin() + m_size);
    m_size += length;
}

void CScStr::resize(int capacity) {
    m_block.resize(std::max(capacity, m_size + 1));
}

void CScStr::assign(int capacity) {
    // Even a request for 0 leaves one byte, which holds the terminator.
    m_block.assign(std::max(capacity, 1), '\0');
    m_size = 0;
}

CScStr CScStr::substr(int start, int count) const {
    CScStr part;
    for (int i = 0; i < count; ++i) {
        part.Append(static_cast<char>(at(start + i)));
    }
    return part;
}

int CScStr::compare(const CScStr& other) const {
    const int order = view().compare(other.view());
    return (order > 0) - (order < 0);
}
