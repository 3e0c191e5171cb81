// Typed tables ("GXL"), string tables ("GST") and the ZT1 blobs in which both are stored. What does
// not fit its field throws `std::invalid_argument`.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "formats/byte_writer.h"
#include "hollin/gamesys/data/typed_table.h"

namespace formats {

/// The type of a column whose texts have up to `width` - 1 bytes and a terminator.
ColumnType textColumn(int width);

/// A number, or a text in the bytes that the game is to see.
using Cell = std::variant<int, std::string>;

struct TypedTable {
    std::vector<ColumnType> columns;
    std::vector<std::vector<Cell>> rows;
};

/// Throws unless a column of that type can hold the cell.
void checkCell(ColumnType type, const Cell& cell);

Bytes writeGxl(const TypedTable& table);
/// Ends every string with a zero byte.
Bytes writeGst(const std::vector<std::string>& strings);
Bytes writeZt1(const Bytes& contents);

}  // namespace formats
