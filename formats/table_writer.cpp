/*
 * Turns typed tables and string tables into their binary form, and packs finished bytes into a
 * compressed blob. Every table cell passes `checkCell` before it is written, and counts and sizes
 * are checked against the 16-bit fields that store them, so bad input throws before any bytes are
 * returned.
 */
#include "formats/table_writer.h"

#include <stdexcept>

#include "formats/sprite_section.h"
#include "hollin/gamesys/data/string_table.h"

namespace formats {
namespace {

bool holds(ColumnType type, int value) {
    // In 64 bits, so that a four-byte column's range fits as well. One signed byte has 256 values,
    // the least of them -128, so 127 passes and 128 does not.
    const int64_t values = int64_t{1} << (8 * columnWidth(type));
    const int64_t least = type == COLUMN_U8 || type == COLUMN_U16 ? 0 : -values / 2;
    return value >= least && value < least + values;
}

void writeCell(ByteWriter& out, ColumnType type, const Cell& cell) {
    // Must come first: it ensures that the subtraction below cannot wrap around and that a cell
    // without text suits a number column.
    checkCell(type, cell);
    const auto width = static_cast<size_t>(columnWidth(type));
    if (const auto* text = std::get_if<std::string>(&cell)) {
        out.text(*text).zeros(width - text->size());
        return;
    }
    for (size_t i = 0; i < width; ++i) {
        out.u8(std::get<int>(cell) >> (8 * i));
    }
}

}  // namespace

ColumnType textColumn(int width) {
    // The width is added to the base of the text types, and the sum has to fit in the one byte
    // that stores a column's type.
    if (width < 1 || width > UINT8_MAX - COLUMN_TEXT_BASE) {
        throw std::invalid_argument("a text column is 1 to 245 bytes wide");
    }
    return static_cast<ColumnType>(COLUMN_TEXT_BASE + width);
}

void checkCell(ColumnType type, const Cell& cell) {
    const auto* text = std::get_if<std::string>(&cell);
    if (text ? type <= COLUMN_TEXT_BASE : type > COLUMN_I32) {
        throw std::invalid_argument("a cell is not of its column's kind");
    }
    // A text as long as its column is refused too, as no byte would be left for the terminator.
    if (text && text->size() >= static_cast<size_t>(columnWidth(type))) {
        throw std::invalid_argument("a text of " + std::to_string(text->size()) +
                                    " bytes needs a wider column");
    }
    if (!text && !holds(type, std::get<int>(cell))) {
        throw std::invalid_argument(std::to_string(std::get<int>(cell)) +
                                    " is out of its column's range");
    }
}

Bytes writeGxl(const TypedTable& table) {
    size_t rowBytes = 0;
    for (const ColumnType type : table.columns) {
        rowBytes += columnWidth(type);
    }
    ByteWriter out;
    out.text("GXL").u8(kTableVersion).u16(checkedCount(rowBytes, UINT16_MAX, "bytes in a row"));
    out.u16(checkedCount(table.columns.size(), UINT16_MAX, "columns"));
    out.u16(checkedCount(table.rows.size(), UINT16_MAX, "rows"));
    out.bytes({table.columns.begin(), table.columns.end()});
    for (const std::vector<Cell>& row : table.rows) {
        if (row.size() != table.columns.size()) {
            throw std::invalid_argument("a row needs one cell for each column");
        }
        for (size_t column = 0; column < row.size(); ++column) {
            writeCell(out, table.columns[column], row[column]);
        }
    }
    return out.data();
}

Bytes writeGst(const std::vector<std::string>& strings) {
    ByteWriter out;
    out.text("GST").u8(kTableVersion).u16(strings.size());
    // One offset more than there are strings, the last marking the end. For "ab" and "c" the
    // offsets are `start`, `start` + 3 and `start` + 5.
    const size_t start = TZXLString::kHeaderSize + sizeof(uint16_t) * (strings.size() + 1);
    ByteWriter body;
    for (const std::string& text : strings) {
        out.u16(start + body.size());
        body.text(text).u8(0);
    }
    // No earlier offset is larger than this one, so the check covers them as well.
    out.u16(checkedCount(start + body.size(), UINT16_MAX, "bytes in a string table"));
    return out.bytes(body.data()).data();
}

Bytes writeZt1(const Bytes& contents) {
    const Bytes packed = deflated(contents);
    // The packed size comes first here, the reverse of `packedBody`.
    return ByteWriter().u32(packed.size()).u32(contents.size()).bytes(packed).data();
}

}  // namespace formats
