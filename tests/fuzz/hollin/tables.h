// What the table targets share.
#pragma once

#include "hollin/gamesys/data/string_table.h"
#include "hollin/gamesys/data/typed_table.h"
#include "tests/fuzz/fuzz_target.h"

namespace fuzz {

/// A copy in a block of the handset's heap, as the tables take their files.
KnlBuffer handsetCopy(const uint8_t* data, size_t size);

/// Reads every cell as the game would, and writes some back.
void useTable(TZXLLoader& table);
/// Reads every string and measures it.
void useStrings(const TZXLString& strings);

/// The contents of a ".zt1" sample that begin with the magic; none for another file.
std::vector<Bytes> unpackedTableOf(const Bytes& sample, const char* magic);

}  // namespace fuzz
