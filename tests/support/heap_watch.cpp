/*
 * Counts the allocations of each thread and measures the heap in use, in one of two ways. Under
 * the sanitizers it hooks into their allocator; otherwise it replaces malloc, calloc and realloc
 * with versions that count and pass on to glibc. AllocationCounter only compares the running count
 * with the one at its start.
 */
#include "tests/support/heap_watch.h"

#include <malloc.h>

namespace {
// One count per thread, so a counter has to be read on the thread that made it.
thread_local size_t g_allocations = 0;
}

#pragma GCC visibility push(default)
#if GAMES_SANITIZE

extern "C" size_t __sanitizer_get_current_allocated_bytes();

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*,
                                                                            size_t),
                                                         void (*onFree)(const volatile void*));

// Installed during static initialization, so allocations before that are not counted. The variable
// exists only to make the call happen.
[[maybe_unused]] static const int g_hooks = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t) { ++g_allocations; }, [](const volatile void*) {});

size_t support::heapBytesInUse() {
    return __sanitizer_get_current_allocated_bytes();
}

#else

extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

// free needs no replacement, since the blocks still come from glibc. operator new is counted
// through here as well.
void* malloc(size_t size) {
    ++g_allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    ++g_allocations;
    return __libc_calloc(count, size);
}

// Counts as one allocation even when the block grows in place.
void* realloc(void* block, size_t size) {
    ++g_allocations;
    return __libc_realloc(block, size);
}

}  // extern "C"

size_t support::heapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks within the arenas plus the large ones that are mapped separately.
    return heap.uordblks + heap.hblkhd;
}

#endif
#pragma GCC visibility pop

support::AllocationCounter::AllocationCounter() : m_start(g_allocations) {}

size_t support::AllocationCounter::count() const {
    return g_allocations - m_start;
}
