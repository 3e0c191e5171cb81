/*
 * Allocates inside one memory area by keeping a doubly linked list of chunks in the area itself,
 * each behind a packed header. `load` and `store` translate between that header and a `Chunk`,
 * which is only a copy, so a change counts once it is stored. Free space is not recorded but
 * worked out as the gap behind each chunk, so freed neighbours merge by themselves.
 */
#include "hollin/platform/runtime/block_chunks.h"

#include <algorithm>
#include <cstring>

namespace {

/// Where a header keeps its fields, in bits. The previous chunk's offset starts at bit 0, and the
/// next one's follows it.
struct HeaderLayout {
    int offsetBits;
    int lengthShift;
    int lengthBits;
};
// Offsets of 10 bits reach 1023 and those of 13 bits reach 8191, which bounds the area each layout
// can serve. Both leave bit 30 free for the last-chunk mark.
constexpr HeaderLayout kSmallLayout = {10, 20, 10};
constexpr HeaderLayout kMiddleLayout = {13, 34, 21};
constexpr uint64_t kLastChunkMark = uint64_t{1} << 30;

const HeaderLayout& layoutOf(uint32_t headerSize) {
    return headerSize == ChunkList::kSmallHeader ? kSmallLayout : kMiddleLayout;
}

uint32_t field(uint64_t header, int shift, int bits) {
    return static_cast<uint32_t>(header >> shift) & ((1u << bits) - 1);
}

}  // namespace

ChunkList::Chunk ChunkList::load(uint32_t offset) const {
    const HeaderLayout& layout = layoutOf(m_headerSize);
    uint64_t header = 0;
    // With a 4-byte header only the low half of the 64-bit value is copied, which relies on
    // little-endian byte order.
    std::memcpy(&header, m_area + offset, m_headerSize);
    return {offset, field(header, 0, layout.offsetBits),
            field(header, layout.offsetBits, layout.offsetBits),
            field(header, layout.lengthShift, layout.lengthBits)};
}

void ChunkList::store(const Chunk& chunk) {
    const HeaderLayout& layout = layoutOf(m_headerSize);
    const uint64_t header = chunk.prev | chunk.next << layout.offsetBits |
                            uint64_t{chunk.length} << layout.lengthShift |
                            (chunk.next == 0 ? kLastChunkMark : 0);
    std::memcpy(m_area + chunk.offset, &header, m_headerSize);
}

void ChunkList::setPrev(uint32_t offset, uint32_t prev) {
    // Offset 0 as a next link means that no chunk follows; without the check the head would be
    // changed instead.
    if (offset != 0) {
        Chunk chunk = load(offset);
        chunk.prev = prev;
        store(chunk);
    }
}

uint32_t ChunkList::gapAfter(const Chunk& chunk) const {
    return (chunk.next != 0 ? chunk.next : m_length) - chunk.offset - chunk.length;
}

template <class Predicate>
std::optional<ChunkList::Chunk> ChunkList::findChunk(Predicate matches) const {
    Chunk chunk = load(0);
    while (!matches(chunk)) {
        if (chunk.next == 0) {
            return std::nullopt;
        }
        chunk = load(chunk.next);
    }
    return chunk;
}

std::optional<ChunkList::Chunk> ChunkList::chunkOf(const uint8_t* data) const {
    return findChunk([&](const Chunk& chunk) {
        // The length check keeps a free head from passing for an allocation at the start of the
        // area.
        return chunk.length > 0 && m_area + chunk.offset + m_headerSize == data;
    });
}

bool ChunkList::empty() const {
    // This holds only when the head has length 0 and no chunk follows it.
    return gapAfter(load(0)) == m_length;
}

uint32_t ChunkList::largestFreeRun() const {
    uint32_t largest = 0;
    findChunk([&](const Chunk& chunk) {
        largest = std::max(largest, gapAfter(chunk));
        // Never matching makes the search visit every chunk.
        return false;
    });
    return largest;
}

uint8_t* ChunkList::allocate(uint32_t size) {
    const uint32_t length = size + m_headerSize;
    auto before = findChunk([&](const Chunk& chunk) { return gapAfter(chunk) >= length; });
    if (!before) {
        return nullptr;
    }
    // The new chunk goes at the start of the gap. In an empty area with 4-byte headers, two
    // requests of 24 bytes land at offsets 0 and 28.
    const Chunk added = {before->offset + before->length, before->offset, before->next, length};
    // A free head of the list is overwritten, not linked to.
    if (added.offset != 0) {
        before->next = added.offset;
        store(*before);
        setPrev(added.next, added.offset);
    }
    store(added);
    return m_area + added.offset + m_headerSize;
}

void ChunkList::free(const uint8_t* data) {
    const auto chunk = chunkOf(data);
    if (!chunk) {
        return;
    }
    if (chunk->offset == 0) {
        // The head cannot be unlinked, as every walk starts at offset 0, so it stays with length 0
        // and keeps its next link.
        store({0, 0, chunk->next, 0});
        return;
    }
    Chunk before = load(chunk->prev);
    before.next = chunk->next;
    store(before);
    setPrev(chunk->next, before.offset);
}

uint32_t ChunkList::sizeOf(const uint8_t* data) const {
    const auto chunk = chunkOf(data);
    return chunk ? chunk->length - m_headerSize : 0;
}
