/*
 * Loads assets and unpacks compressed blobs into blocks that the caller ends up owning.
 * `GcxLoadResData` gets id and length from `GcxGetResourceID`, then allocates and reads;
 * `GxUncompressZT1` takes its sizes from the blob's header. Both keep the block in a `KnlBuffer`
 * until it is filled, so a failure frees it, and give it away through `handOver`. The cache in
 * `s_cache` is optional: while its capacity is 0, each lookup goes to the kernel.
 */
#include "hollin/platform/runtime/resources.h"

#include <zlib.h>

#include <algorithm>
#include <string_view>

#include "hollin/platform/runtime/byte_reader.h"

namespace {

/// No zlib stream unpacks to more than this many times its own size.
constexpr uint64_t kBestPackingRatio = 1032;

struct CachedResource {
    uint32_t nameHash;
    int id;
    int length;
};

struct ResourceCache {
    std::unique_ptr<CachedResource[], KnlDeleter> entries;
    size_t count = 0;
    size_t capacity = 0;
};

ResourceCache s_cache;

// Weights each byte by its position, counted from 1, and also sums the running totals. For "ab"
// `weighted` is 97 + 2 * 98 = 293 and `partials` is 97 + 293 = 390, giving 390 << 16 | 293. The
// weights make "ba" differ, with 292.
uint32_t hashName(std::string_view name) {
    constexpr uint32_t kModulus = 65521;
    uint32_t weighted = 0;
    uint32_t partials = 0;
    uint32_t position = 0;
    for (const char character : name) {
        weighted += ++position * static_cast<uint8_t>(character);
        partials += weighted;
    }
    return (partials % kModulus) << 16 | weighted % kModulus;
}

const CachedResource* findCached(uint32_t nameHash) {
    const CachedResource* first = s_cache.entries.get();
    const CachedResource* end = first + s_cache.count;
    const auto* found = std::find_if(
        first, end, [=](const CachedResource& entry) { return entry.nameHash == nameHash; });
    return found == end ? nullptr : found;
}

uint8_t* handOver(KnlBuffer block, int size, int* sizeOut) {
    // The size is written before `release`, which empties `block` and would make the test report
    // 0.
    if (sizeOut) {
        *sizeOut = block ? size : 0;
    }
    return block.release();
}

KnlBuffer allocate(size_t size) {
    return KnlBuffer(static_cast<uint8_t*>(MC_knlCalloc(size)));
}

}  // namespace

int GcxGetResourceID(const char* name, int* length) {
    if (!name || !length) {
        return M_E_INVALID;
    }
    const uint32_t nameHash = hashName(name);
    const CachedResource* cached = findCached(nameHash);
    // The read that follows goes by the selected name, not by the id.
    if (cached && selectResource(name)) {
        *length = cached->length;
        return cached->id;
    }
    const int id = MC_knlGetResourceID(name, length);
    // Failed lookups are not stored, and a full cache takes no more entries; names left out are
    // still resolved by the kernel each time.
    if (id >= 0 && s_cache.count < s_cache.capacity) {
        s_cache.entries[s_cache.count++] = {nameHash, id, *length};
    }
    return id;
}

int GcxCreateResourceIDList(int capacity) {
    if (capacity < 1) {
        return M_E_INVALID;
    }
    // The old cache goes first, so after a failure there is no cache at all.
    GcxDeleteResourceIDList();
    const auto entries = static_cast<size_t>(capacity);
    // Keeps the byte count from overflowing. A capacity beyond the limit leaves `entries` null and
    // is reported as a lack of memory.
    if (entries <= SIZE_MAX / sizeof(CachedResource)) {
        s_cache.entries.reset(
            static_cast<CachedResource*>(MC_knlCalloc(entries * sizeof(CachedResource))));
    }
    if (!s_cache.entries) {
        return M_E_NOMEMORY;
    }
    s_cache.capacity = entries;
    return M_E_SUCCESS;
}

void GcxDeleteResourceIDList() {
    // Frees the entries and also resets count and capacity, so later lookups neither search nor
    // store.
    s_cache = {};
}

uint8_t* GcxLoadResData(const char* name, int* length) {
    int size = 0;
    const int id = GcxGetResourceID(name, &size);
    KnlBuffer data = id >= 0 ? allocate(static_cast<size_t>(size)) : nullptr;
    if (data && MC_knlGetResource(id, data.get(), size) != M_E_SUCCESS) {
        data.reset();
    }
    if (!data && name) {
        MC_knlPrintk("the asset %s cannot be read: the game goes on without it\n", name);
    }
    return handOver(std::move(data), size, length);
}

void GcxFreeResData(void* data) {
    MC_knlFree(data);
}

uint8_t* GxUncompressZT1(const void* blob, size_t blobSize, int* unpackedSize) {
    ByteReader reader(blob, blobSize);
    const uint32_t packedSize = reader.u32();
    const uint32_t size = reader.u32();
    const uint8_t* stream = reader.bytes(packedSize);
    // Checked before allocating, so that a damaged header cannot ask for a huge block. A packed
    // size of 10 allows at most 10320 bytes; the product is 64 bits wide and cannot wrap.
    const bool plausible = reader.ok() && size <= packedSize * kBestPackingRatio;
    KnlBuffer data = plausible ? allocate(size) : nullptr;
    uLongf room = size;
    if (data && uncompress(data.get(), &room, stream, packedSize) != Z_OK) {
        data.reset();
    }
    return handOver(std::move(data), static_cast<int>(size), unpackedSize);
}
