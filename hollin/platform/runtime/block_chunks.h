// The inside of one shared block of the block memory manager.
#pragma once

#include <cstdint>
#include <optional>

/// A view of a block's data area as a list of chunks in address order, each a header and an
/// allocation. The list always starts at offset 0, with a length of 0 while that place is free.
class ChunkList {
public:
    static constexpr uint32_t kSmallHeader = 4;
    static constexpr uint32_t kMiddleHeader = 8;

    ChunkList(uint8_t* area, uint32_t length, uint32_t headerSize)
        : m_area(area), m_length(length), m_headerSize(headerSize) {}

    void clear() { store({}); }
    bool empty() const;
    /// The longest chunk that would fit, header included.
    uint32_t largestFreeRun() const;

    /// Takes the first gap that is large enough. Null when there is none.
    uint8_t* allocate(uint32_t size);
    void free(const uint8_t* data);
    /// 0 for a pointer that is no live allocation.
    uint32_t sizeOf(const uint8_t* data) const;

private:
    struct Chunk {
        uint32_t offset = 0;
        uint32_t prev = 0;
        uint32_t next = 0;  ///< 0 in the last chunk.
        uint32_t length = 0;
    };

    Chunk load(uint32_t offset) const;
    void store(const Chunk& chunk);
    void setPrev(uint32_t offset, uint32_t prev);
    uint32_t gapAfter(const Chunk& chunk) const;
    template <class Predicate>
    std::optional<Chunk> findChunk(Predicate matches) const;
    std::optional<Chunk> chunkOf(const uint8_t* data) const;

    uint8_t* m_area = nullptr;
    uint32_t m_length = 0;
    uint32_t m_headerSize = 0;
};
