// Whole assets and ZT1 blobs, in blocks of `MC_knlCalloc`. A `KnlBuffer` can own either.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hollin/platform/mc/kernel.h"

/// The whole asset, or null and a length of 0. `length` may be null.
uint8_t* GcxLoadResData(const char* name, int* length);
void GcxFreeResData(void* data);

/// `MC_knlGetResourceID`, through the cache when there is one.
int GcxGetResourceID(const char* name, int* length);
/// Starts a cache of ids and lengths for the first `capacity` assets that are found.
int GcxCreateResourceIDList(int capacity);
void GcxDeleteResourceIDList();

/// Unpacks [u32 packed size][u32 unpacked size][zlib stream] into a block of the unpacked size,
/// which goes to `unpackedSize` when that is given. Null for a blob that is cut short or damaged.
uint8_t* GxUncompressZT1(const void* blob, size_t blobSize, int* unpackedSize = nullptr);
