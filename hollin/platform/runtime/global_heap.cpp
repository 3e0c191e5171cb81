/*
 * Hands out pieces of one arena supplied by the caller. `GcxHeapInitial` puts a sentinel header at
 * each end, and each allocation links its own header into the list between them. Free space is not
 * recorded anywhere: it is whatever lies between the end of one header's footprint and the next
 * header. Allocating fills such a gap, freeing only unlinks a header, and arranging slides an
 * allocation down into the gap before it. All of them work on `s_hih`, and until it has an arena
 * allocation finds no gap and returns null.
 */
#include "hollin/platform/runtime/global_heap.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "hollin/platform/mc/kernel.h"

namespace {

/// A place in the arena, 32 bits wide on every machine: its offset plus `kFirstAddress`, so that
/// 0 can mean none.
using Address = uint32_t;
constexpr Address kFirstAddress = 4;

/// Stands before each allocation. The headers form a list in address order between two sentinels.
struct TGxHeapBlock {
    Address data = 0;  ///< 0 in a sentinel and in a freed header.
    uint32_t length = 0;
    Address prev = 0;
    Address next = 0;
};
constexpr uint32_t kHeaderSize = sizeof(TGxHeapBlock);
static_assert(kHeaderSize == 16);

constexpr int kSentinelBytes = 2 * kHeaderSize;
constexpr int kSmallestArena = 64;

struct HeapInfo {
    uint8_t* arena = nullptr;
    Address last = 0;  ///< The closing sentinel.
    int total = 0;
    int max = 0;
    int used = 0;
    int error = 0;
};

HeapInfo s_hih;

uint8_t* bytesAt(Address address) {
    return s_hih.arena + (address - kFirstAddress);
}

TGxHeapBlock& headerAt(Address address) {
    return *reinterpret_cast<TGxHeapBlock*>(bytesAt(address));
}

/// Log lines show the low 32 bits of a pointer.
unsigned printable(const void* pointer) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(pointer));
}

/// The arena that an allocation takes, header included.
uint64_t footprint(uint32_t length) {
    // A length of 5 takes 24 bytes: 5 + 16 is 21, rounded up to a multiple of 4. The sum is 64
    // bits wide so that a length near the 32-bit limit cannot wrap round to a small footprint.
    return (uint64_t{length} + kHeaderSize + 3) & ~uint64_t{3};
}

struct Gap {
    Address after = 0;  ///< The header that precedes it.
    Address start = 0;
    uint32_t size = 0;
};

/// Nothing, with a log line, when the header's length runs past the next header.
std::optional<Gap> gapAfter(Address address) {
    const TGxHeapBlock& header = headerAt(address);
    // A sentinel has length 0 and so a footprint of 16, which lets the space before the first
    // allocation be measured like any other gap.
    const uint64_t end = address + footprint(header.length);
    if (end > header.next) {
        MC_knlPrintk("::::INVALID BLOCK LENGTH (%d):::: 0x%08x\n", static_cast<int>(header.length),
                     printable(&header));
        return std::nullopt;
    }
    return Gap{address, static_cast<Address>(end), static_cast<uint32_t>(header.next - end)};
}

template <class Visit>
void forEachGap(Visit visit) {
    // The step to the next header is read after the visit, so a visitor must not relink headers.
    // The callers here only note or log the gap.
    for (Address at = kFirstAddress; s_hih.arena && at != s_hih.last; at = headerAt(at).next) {
        if (const auto gap = gapAfter(at); gap && gap->size > 0) {
            visit(*gap);
        }
    }
}

/// Writes a header and points its neighbours at it.
uint8_t* link(Address address, uint32_t length, Address prev, Address next) {
    headerAt(address) = {address + kHeaderSize, length, prev, next};
    headerAt(prev).next = address;
    headerAt(next).prev = address;
    return bytesAt(address + kHeaderSize);
}

/// The header of a live allocation, or 0 with a log line.
Address headerOf(const void* data) {
    // The subtraction is unsigned: a pointer below the arena turns into a huge offset and fails
    // the range check.
    const uintptr_t offset =
        reinterpret_cast<uintptr_t>(data) - reinterpret_cast<uintptr_t>(s_hih.arena);
    // The lowest data offset is 32, after the opening sentinel and one header. The upper bound is
    // inclusive because an empty allocation right before the closing sentinel has its data address
    // at that sentinel.
    if (s_hih.arena && offset >= kSentinelBytes && offset <= s_hih.last - kFirstAddress &&
        offset % alignof(TGxHeapBlock) == 0) {
        const Address address = static_cast<Address>(offset) + kFirstAddress;
        // A live header holds the address of its own data. Freed and moved headers were set to 0,
        // so a stale pointer is refused here.
        if (headerAt(address - kHeaderSize).data == address) {
            return address - kHeaderSize;
        }
    }
    MC_knlPrintk("::::BAD POINTER:::: %08x\n", printable(data));
    return 0;
}

}  // namespace

int GcxHeapInitial(void* arena, int size) {
    if (!arena || size < kSmallestArena) {
        s_hih.error = GCX_HEAP_BAD_ARENA;
        return s_hih.error;
    }
    s_hih = {};
    s_hih.arena = static_cast<uint8_t*>(arena);
    // The size is rounded down to a multiple of 4 to keep the closing header aligned: 64 and 67
    // both give 4 + 64 - 16 = 52, which is offset 48.
    s_hih.last = kFirstAddress + (static_cast<uint32_t>(size) & ~3u) - kHeaderSize;
    s_hih.total = size - kSentinelBytes;
    s_hih.used = s_hih.max = kSentinelBytes;
    headerAt(kFirstAddress) = {0, 0, 0, s_hih.last};
    headerAt(s_hih.last) = {0, 0, kFirstAddress, 0};
    return 0;
}

void* GcxHeapAlloc(uint32_t size) {
    const uint64_t need = footprint(size);
    std::optional<Gap> best;
    forEachGap([&](const Gap& gap) {
        // The comparison is strict, so the lowest of several equal gaps wins. For 24 bytes, gaps
        // of 40, 24 and 24 yield the first 24.
        if (gap.size >= need && (!best || gap.size < best->size)) {
            best = gap;
        }
    });
    if (!best) {
        MC_knlPrintk("::::ALLOCATION FAILED (%u):::: total %d, used %d, max %d\n", size,
                     s_hih.total, s_hih.used, s_hih.max);
        return nullptr;
    }
    s_hih.used += static_cast<int>(need);
    s_hih.max = std::max(s_hih.max, s_hih.used);
    return std::memset(link(best->start, size, best->after, headerAt(best->after).next), 0, size);
}

// Unlinking is enough to merge the space with free space on either side, because gaps are measured
// between the headers that remain.
void GcxHeapFree(void* data) {
    if (const Address address = headerOf(data)) {
        TGxHeapBlock& header = headerAt(address);
        headerAt(header.prev).next = header.next;
        headerAt(header.next).prev = header.prev;
        header.data = 0;
        s_hih.used -= static_cast<int>(footprint(header.length));
    }
}

void* GcxHeapArrange(void* data) {
    const Address address = headerOf(data);
    if (!address) {
        return data;
    }
    // A copy, because `link` may write the new header over the old one when the gap is under 16
    // bytes.
    const TGxHeapBlock header = headerAt(address);
    const auto gap = gapAfter(header.prev);
    if (!gap || gap->size == 0) {
        return data;
    }
    // Must come before `link`. With a gap of 4 bytes the new header's `length` lies where the old
    // `data` was, and clearing it afterwards would wipe that length.
    headerAt(address).data = 0;
    // The new header ends below the old data, so the contents are still intact here. Old and new
    // ranges overlap when the gap is smaller than the length, hence `memmove`.
    return std::memmove(link(gap->start, header.length, header.prev, header.next), data,
                        header.length);
}

void GcxHeapFragmentReport() {
    int count = 0;
    uint32_t bytes = 0;
    forEachGap([&](const Gap& gap) {
        MC_knlPrintk(":::: (Fragment:%3d) 0x%08X:0x%08X (%d) ::::\n", count,
                     printable(bytesAt(gap.start)), printable(bytesAt(gap.start + gap.size)),
                     static_cast<int>(gap.size));
        ++count;
        bytes += gap.size;
    });
    MC_knlPrintk(":::: (Total Fragment:%3d) %ubytes ::::\n", count, bytes);
}

void GcxHeapStates(int* total, int* used, int* max) {
    if (total) {
        *total = s_hih.total;
    }
    if (used) {
        *used = s_hih.used;
    }
    if (max) {
        *max = s_hih.max;
    }
}
