// What the two kinds of table have in common: their errors, and the ".zt1" files that hold them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/runtime/byte_reader.h"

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

/// Steps over a table's first letters; false when they are others.
bool readTableMagic(ByteReader& reader, std::string_view magic);
/// A table's bytes and a zero after them, so that no text in it runs off its end.
std::vector<uint8_t> terminatedImage(const uint8_t* data, int size);
