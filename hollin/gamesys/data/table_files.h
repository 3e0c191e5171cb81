// What the two kinds of table have in common: their errors, and the ".zt1" files that hold them.
#pragma once

#include <cstdint>

#include "hollin/platform/mc/kernel.h"

enum TableError : int {
    TABLE_OK = 0,
    TABLE_BAD_MAGIC = 2,
    TABLE_BAD_VERSION = 3,
    TABLE_BAD_SIZE = 4,  ///< Also for a file that is missing.
    TABLE_OUT_OF_MEMORY = 16,
    TABLE_OUT_OF_RANGE = 256,
    TABLE_BAD_COLUMN_TYPE = 257,
    TABLE_WRONG_ACCESSOR = 258,
};

inline constexpr uint8_t kTableVersion = 1;

/// An asset, unpacked when its name contains ".zt1". Null, and a size of 0, when it is missing or
/// damaged. `size` may be null.
KnlBuffer GsLoadResource(const char* name, int* size);
/// The same for a file of the private directory.
KnlBuffer GsLoadFile(const char* name, int* size);
bool GsIsExistResource(const char* name, int* size);

/// The contents of a ZT1 blob of `*size` bytes; `*size` becomes their size, or 0 with null.
KnlBuffer unpackTableFile(const uint8_t* blob, int* size);
