#include "hollin/platform/runtime/block_memory.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "hollin/platform/runtime/block_chunks.h"

namespace {

/// A place in the arena, 32 bits wide on every machine: its offset plus `kFirstAddress`, so that
/// 0 can mean none.
using Address = uint32_t;
constexpr Address kFirstAddress = 4;
constexpr uint32_t kAlignment = 4;
/// What must stay free between the data areas and the header slots.
constexpr uint32_t kClearance = 5;

/// The slots grow down from the arena's end, and those in use form a list in the order of their
/// data areas, which grow up from its start.
struct BlockHeader {
    Address data;  ///< 0 in a free slot.
    Address prev;
    Address next;
    uint32_t length;
    uint32_t largestFreeRun : 28;
    uint32_t type : 4;
};
constexpr uint32_t kSlotSize = sizeof(BlockHeader);
static_assert(kSlotSize == 20);

struct BlockType {
    uint32_t above = 0;
    uint32_t upTo = 0;
    uint32_t blockLength = 0;  ///< 0 where the allocation is the block.
};

constexpr uint32_t kLastSmallType = 3;
constexpr uint32_t kLastMiddleType = 10;
constexpr std::array<BlockType, 13> g_oBlockTypeInfo = {{
    {},
    {0, 28, 1024},
    {28, 60, 1024},
    {60, 124, 1024},
    {124, 248, 2048},
    {248, 376, 3136},
    {376, 504, 3120},
    {504, 1016, 4128},
    {},
    {},
    {},
    {1016, 2097144, 0},
    {2097144, UINT32_MAX, 0},
}};

uint8_t* g_pMemory = nullptr;
uint32_t g_nTotalMemLength = 0;
uint32_t g_nUsedMemLength = 0;
uint32_t g_nMaxMemLength = 0;
Address g_pPtrEndPos = 0;   ///< The end of the last data area.
Address g_pBlockPos = 0;    ///< The lowest slot in use, or the end of the arena.
Address g_pBlockStart = 0;  ///< The head of the list.
uint32_t g_nBlockCount = 0;
[[maybe_unused]] void* g_pWndHandle = nullptr;

uint8_t* bytesAt(Address address) {
    return g_pMemory + (address - kFirstAddress);
}

BlockHeader& blockAt(Address slot) {
    return *reinterpret_cast<BlockHeader*>(bytesAt(slot));
}

Address arenaEnd() {
    return kFirstAddress + g_nTotalMemLength / kAlignment * kAlignment;
}

uint32_t typeFor(uint32_t size) {
    uint32_t type = 0;
    while (size <= g_oBlockTypeInfo[type].above || size > g_oBlockTypeInfo[type].upTo) {
        ++type;
    }
    return type;
}

bool isShared(uint32_t type) {
    return type <= kLastMiddleType;
}

uint32_t chunkHeaderSize(uint32_t sharedType) {
    return sharedType <= kLastSmallType ? ChunkList::kSmallHeader : ChunkList::kMiddleHeader;
}

ChunkList chunksOf(const BlockHeader& block) {
    return {bytesAt(block.data), block.length, chunkHeaderSize(block.type)};
}

/// The slot of the first block that matches, or 0.
template <class Predicate>
Address findBlock(Predicate matches) {
    Address slot = g_pBlockStart;
    while (slot && !matches(blockAt(slot))) {
        slot = blockAt(slot).next;
    }
    return slot;
}

Address blockHolding(const void* data) {
    return findBlock([=](const BlockHeader& block) {
        return reinterpret_cast<uintptr_t>(data) -
                   reinterpret_cast<uintptr_t>(bytesAt(block.data)) <
               block.length;
    });
}

/// The link that leads to the block after `slot`; for 0, to the first block.
Address& linkAfter(Address slot) {
    return slot ? blockAt(slot).next : g_pBlockStart;
}

Address endOfData(Address slot) {
    return slot ? blockAt(slot).data + blockAt(slot).length : kFirstAddress;
}

void updateBounds() {
    g_pBlockPos = arenaEnd();
    g_pPtrEndPos = kFirstAddress;
    for (Address slot = g_pBlockStart; slot; slot = blockAt(slot).next) {
        g_pBlockPos = std::min(g_pBlockPos, slot);
        g_pPtrEndPos = endOfData(slot);
    }
}

/// The highest free slot, or 0 when one more would run into the data areas.
Address freeSlot() {
    for (Address above = arenaEnd(); above > g_pBlockPos; above -= kSlotSize) {
        if (blockAt(above - kSlotSize).data == 0) {
            return above - kSlotSize;
        }
    }
    return g_pBlockPos - g_pPtrEndPos >= kSlotSize + kClearance ? g_pBlockPos - kSlotSize : 0;
}

/// The block that a new data area would follow (0 for none), if there is room for it below `limit`.
std::optional<Address> placeFor(uint32_t length, Address limit) {
    Address before = 0;
    for (; linkAfter(before); before = linkAfter(before)) {
        if (blockAt(linkAfter(before)).data - endOfData(before) > length) {
            return before;
        }
    }
    if (uint64_t{g_pPtrEndPos} + length + kClearance > limit) {
        return std::nullopt;
    }
    return before;
}

Address createBlock(uint32_t type, uint32_t length) {
    const Address slot = freeSlot();
    const auto before = slot ? placeFor(length, std::min(slot, g_pBlockPos)) : std::nullopt;
    if (!before) {
        return 0;
    }
    BlockHeader& block = blockAt(slot);
    block = {endOfData(*before), *before, linkAfter(*before), length, 0, type};
    linkAfter(*before) = slot;
    if (block.next) {
        blockAt(block.next).prev = slot;
    }
    std::memset(bytesAt(block.data), 0, length);
    if (isShared(type)) {
        chunksOf(block).clear();
    }
    g_nUsedMemLength += length + kSlotSize;
    g_nMaxMemLength = std::max(g_nMaxMemLength, g_nUsedMemLength);
    ++g_nBlockCount;
    updateBounds();
    return slot;
}

void destroyBlock(BlockHeader& block) {
    linkAfter(block.prev) = block.next;
    if (block.next) {
        blockAt(block.next).prev = block.prev;
    }
    g_nUsedMemLength -= block.length + kSlotSize;
    --g_nBlockCount;
    block = {};
    updateBounds();
}

/// A block of the size's own type, else a new one, else any with the same kind of chunk header.
Address sharedBlockFor(uint32_t type, uint32_t size) {
    const auto hasRoom = [=](const BlockHeader& block) {
        return isShared(block.type) && chunkHeaderSize(block.type) == chunkHeaderSize(type) &&
               block.largestFreeRun >= size + chunkHeaderSize(type);
    };
    Address slot =
        findBlock([=](const BlockHeader& block) { return block.type == type && hasRoom(block); });
    if (!slot) {
        slot = createBlock(type, g_oBlockTypeInfo[type].blockLength);
    }
    return slot ? slot : findBlock(hasRoom);
}

/// 0 for a pointer that is no live allocation.
uint32_t sizeOf(const void* data) {
    const Address slot = blockHolding(data);
    if (!slot) {
        return 0;
    }
    const BlockHeader& block = blockAt(slot);
    if (isShared(block.type)) {
        return chunksOf(block).sizeOf(static_cast<const uint8_t*>(data));
    }
    return data == bytesAt(block.data) ? block.length : 0;
}

void report(uint32_t* out, uint32_t figure) {
    if (out) {
        *out = figure;
    }
}

}  // namespace

int Gcx_MM_Init(void* memory, uint32_t length) {
    const bool usable = memory && length >= kAlignment;
    g_pMemory = usable ? static_cast<uint8_t*>(memory) : nullptr;
    g_nTotalMemLength = usable ? length : 0;
    g_nUsedMemLength = 0;
    g_nMaxMemLength = 0;
    g_nBlockCount = 0;
    g_pBlockStart = 0;
    updateBounds();
    return usable ? 1 : 0;
}

void* Gcx_MM_Alloc(uint32_t size) {
    if (!g_pMemory || size > g_nTotalMemLength) {
        return nullptr;
    }
    const uint32_t rounded =
        std::max((size + kAlignment - 1) / kAlignment * kAlignment, kAlignment);
    const uint32_t type = typeFor(rounded);
    const Address slot =
        isShared(type) ? sharedBlockFor(type, rounded) : createBlock(type, rounded);
    if (!slot) {
        return nullptr;
    }
    BlockHeader& block = blockAt(slot);
    if (!isShared(type)) {
        return bytesAt(block.data);
    }
    ChunkList chunks = chunksOf(block);
    uint8_t* data = chunks.allocate(rounded);
    block.largestFreeRun = chunks.largestFreeRun();
    return data;
}

void* Gcx_MM_Calloc(uint32_t size) {
    void* data = Gcx_MM_Alloc(size);
    return data ? std::memset(data, 0, sizeOf(data)) : nullptr;
}

void* Gcx_MM_Realloc(void* data, uint32_t size) {
    if (!data) {
        return Gcx_MM_Alloc(size);
    }
    const uint32_t oldSize = sizeOf(data);
    void* moved = oldSize > 0 ? Gcx_MM_Calloc(size) : nullptr;
    if (moved) {
        std::memcpy(moved, data, std::min(oldSize, size));
        Gcx_MM_Free(data);
    }
    return moved;
}

void Gcx_MM_Free(void* data) {
    if (sizeOf(data) == 0) {
        return;
    }
    BlockHeader& block = blockAt(blockHolding(data));
    if (isShared(block.type)) {
        ChunkList chunks = chunksOf(block);
        chunks.free(static_cast<const uint8_t*>(data));
        if (!chunks.empty()) {
            block.largestFreeRun = chunks.largestFreeRun();
            return;
        }
    }
    destroyBlock(block);
}

void Gcx_MM_States(uint32_t* total, uint32_t* used, uint32_t* max) {
    report(total, g_nTotalMemLength);
    report(used, g_nUsedMemLength);
    report(max, g_nMaxMemLength);
}

void Gcx_MM_SetWindowHandle(void* handle) {
    g_pWndHandle = handle;
}
