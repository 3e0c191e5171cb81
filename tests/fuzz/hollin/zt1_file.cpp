// A ".zt1" file, unpacked, and then read as whichever of the two tables it holds.
#include "tests/fuzz/hollin/tables.h"

FUZZ_TARGET(zt1_file) {
    int unpacked = static_cast<int>(size);
    KnlBuffer table = unpackTableFile(data, &unpacked);
    if (!table) {
        return;
    }
    TZXLLoader numbers;
    if (numbers.Create(fuzz::handsetCopy(table.get(), unpacked), unpacked) == TABLE_OK) {
        fuzz::useTable(numbers);
    }
    TZXLString strings;
    if (strings.Create(std::move(table), unpacked) == TABLE_OK) {
        fuzz::useStrings(strings);
    }
}
