// An allocator by size class inside one block of the caller's. The game never sets it up.
//
// Requests of up to 1016 bytes share fixed-size blocks with others of their class; a larger one has
// a block to itself. Before `Gcx_MM_Init` every call gives null or does nothing.
#pragma once

#include <cstdint>

/// `memory` is aligned to 4 bytes, as every allocation then is. Returns 1, or 0 for no arena.
int Gcx_MM_Init(void* memory, uint32_t length);

void* Gcx_MM_Alloc(uint32_t size);
void* Gcx_MM_Calloc(uint32_t size);
/// Always moves. When there is no room it gives null, and `data` stays valid.
void* Gcx_MM_Realloc(void* data, uint32_t size);
/// Ignores a pointer that is no live allocation.
void Gcx_MM_Free(void* data);

/// In bytes: whole blocks with their headers count as used. Null pointers are skipped.
void Gcx_MM_States(uint32_t* total, uint32_t* used, uint32_t* max);
void Gcx_MM_SetWindowHandle(void* handle);
