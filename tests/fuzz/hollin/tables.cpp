/*
 * Prepares table images for the targets and then reads and changes what they hold. Images are
 * copied into handset memory before a table takes them over. The readers go slightly beyond the
 * valid indexes as well.
 */
#include "tests/fuzz/hollin/tables.h"

#include <cstring>
#include <string>

#include "hollin/platform/mc/kernel.h"

namespace fuzz {

KnlBuffer handsetCopy(const uint8_t* data, size_t size) {
    // The extra byte stays zero, so the block ends in a terminator and an empty input still asks
    // for 1 byte.
    KnlBuffer block(static_cast<uint8_t*>(MC_knlCalloc(size + 1)));
    if (size > 0) {
        std::memcpy(block.get(), data, size);
    }
    return block;
}

void useTable(TZXLLoader& table) {
    for (int column = 0; column < table.GetX(); ++column) {
        const bool text = table.GetType(column) > COLUMN_TEXT_BASE;
        for (int row = 0; row < table.GetY(); ++row) {
            if (text) {
                const char* cell = table.GetChar(column, row);
                consume(cell != nullptr ? static_cast<int>(std::strlen(cell)) : 0);
            } else {
                consume(table.GetVal(column, row));
            }
        }
        // Writing waits until the column has been read, and an empty table is skipped because its
        // last row would be -1.
        if (table.GetY() > 0) {
            const int last = table.GetY() - 1;
            if (text) {
                table.SetChar(column, last, "a longer text than most cells hold");
            } else {
                table.SetVal(column, last, -1);
            }
        }
    }
    table.GetVal(table.GetX(), 0);
    table.GetChar(0, table.GetY());
}

void useStrings(const TZXLString& strings) {
    // Starts one below the first index and ends one past the last: 3 strings give -1 to 3.
    for (int index = -1; index <= strings.GetMax(); ++index) {
        if (const char* text = strings.GetStr(index)) {
            consume(static_cast<int>(std::strlen(text)) + strings.GetLength(index));
        }
    }
}

std::vector<Bytes> unpackedTableOf(const Bytes& sample, const char* magic) {
    int size = static_cast<int>(sample.size());
    const KnlBuffer table = unpackTableFile(sample.data(), &size);
    // `size` now holds the unpacked length, and is checked before three bytes are compared.
    if (!table || size < 3 || std::memcmp(table.get(), magic, 3) != 0) {
        return {};
    }
    return {Bytes(table.get(), table.get() + size)};
}

}  // namespace fuzz
