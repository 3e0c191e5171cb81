// What the calling thread takes from the heap, through `new` and `malloc` alike.
#pragma once

#include <cstddef>

namespace support {

/// Counts the allocations made since it was constructed.
class AllocationCounter {
public:
    AllocationCounter();
    size_t count() const;

private:
    size_t m_start;
};

/// Bytes that the process has allocated and not freed.
size_t heapBytesInUse();

}  // namespace support
