// A "GXL" table of numbers and texts, as it stands in a ".zt1" file once unpacked.
#include "tests/fuzz/hollin/tables.h"

static std::vector<fuzz::Bytes> numberTables(const fuzz::Bytes& sample) {
    return fuzz::unpackedTableOf(sample, "GXL");
}

FUZZ_TARGET_SEEDED_BY(number_table, numberTables) {
    TZXLLoader table;
    if (table.Create(fuzz::handsetCopy(data, size), static_cast<int>(size)) == TABLE_OK) {
        fuzz::useTable(table);
    }
}
