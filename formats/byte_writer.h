// Builds a file in memory, little-endian as all of the football game's formats are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace formats {

using Bytes = std::vector<uint8_t>;

class ByteWriter {
public:
    /// Each of these keeps the low bits of its value, so signed values are written the same way.
    ByteWriter& u8(int64_t value) { return number(value, 1); }
    ByteWriter& u16(int64_t value) { return number(value, 2); }
    ByteWriter& u32(int64_t value) { return number(value, 4); }

    ByteWriter& bytes(const Bytes& data) { return append(data); }
    /// Writes no terminator.
    ByteWriter& text(std::string_view characters) { return append(characters); }
    ByteWriter& zeros(size_t count) { return append(Bytes(count)); }

    /// Fills in an offset or a size that was not yet known when its place was written.
    void patchU32(size_t position, uint32_t value) {
        for (size_t i = 0; i < 4; ++i) {
            m_data.at(position + i) = static_cast<uint8_t>(value >> (8 * i));
        }
    }

    size_t size() const { return m_data.size(); }
    const Bytes& data() const { return m_data; }

private:
    ByteWriter& number(int64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            m_data.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
        }
        return *this;
    }

    template <class Range>
    ByteWriter& append(const Range& range) {
        m_data.insert(m_data.end(), std::begin(range), std::end(range));
        return *this;
    }

    Bytes m_data;
};

}  // namespace formats
