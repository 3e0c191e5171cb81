// A "GST" table of strings, as it stands in a ".zt1" file once unpacked.
#include "tests/fuzz/hollin/tables.h"

static std::vector<fuzz::Bytes> stringTables(const fuzz::Bytes& sample) {
    return fuzz::unpackedTableOf(sample, "GST");
}

FUZZ_TARGET_SEEDED_BY(string_table, stringTables) {
    TZXLString strings;
    if (strings.Create(fuzz::handsetCopy(data, size), static_cast<int>(size)) == TABLE_OK) {
        fuzz::useStrings(strings);
    }
}
