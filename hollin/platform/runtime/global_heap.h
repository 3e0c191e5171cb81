// A best-fit allocator inside one block of the caller's. The game sets it up and never uses it.
#pragma once

#include <cstdint>

constexpr int GCX_HEAP_BAD_ARENA = 0x4002;

/// `arena` is aligned to 4 bytes and has 64 or more. Returns 0 or `GCX_HEAP_BAD_ARENA`.
int GcxHeapInitial(void* arena, int size);
inline void GcxHeapRelease() {}

/// Zero-filled and aligned to 4 bytes; null when no gap is large enough.
void* GcxHeapAlloc(uint32_t size);
/// A pointer that is no live allocation is logged and ignored.
void GcxHeapFree(void* data);
/// Moves an allocation down to close the gap before it, and returns where it now is.
void* GcxHeapArrange(void* data);

/// Logs the gaps between allocations.
void GcxHeapFragmentReport();
/// In bytes, headers included. Null pointers are skipped.
void GcxHeapStates(int* total, int* used, int* max);
