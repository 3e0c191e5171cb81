/*
 * Loads a table of fixed-width rows and reads or changes its cells in place. `read` checks the
 * header against the column types and derives each column's offset within a row; `locate` turns a
 * column and row into an index in the image for the four cell accessors. Writes change only the
 * copy in memory. A failed access leaves its error in `m_error`, and later successes do not clear
 * it.
 */
#include "hollin/gamesys/data/typed_table.h"

#include <algorithm>
#include <cstring>

#include "hollin/platform/runtime/resources.h"

TableError TZXLLoader::Create(const char* assetName, bool compressed) {
    if (GetBuf()) {
        return TABLE_OK;
    }
    int size = 0;
    // Only the assets are searched here; a private file reaches this class through the other
    // `Create`.
    KnlBuffer data(GcxLoadResData(assetName, &size));
    if (data && compressed) {
        data = unpackTableFile(data.get(), &size);
    }
    return Create(std::move(data), size);
}

TableError TZXLLoader::Create(KnlBuffer data, int size) {
    if (GetBuf()) {
        return TABLE_OK;
    }
    m_error = read(data.get(), size);
    return m_error;
}

TableError TZXLLoader::read(const uint8_t* data, int size) {
    if (!data || size < kHeaderSize) {
        return TABLE_BAD_SIZE;
    }
    ByteReader reader(data, static_cast<size_t>(size));
    if (!readTableMagic(reader, "GXL")) {
        return TABLE_BAD_MAGIC;
    }
    const uint8_t version = reader.u8();
    const uint16_t rowBytes = reader.u16();
    const uint16_t columns = reader.u16();
    const uint16_t rows = reader.u16();
    // One type byte per column and then the rows must fill the file exactly. The 64-bit product is
    // needed because 65535 * 65535 does not fit the `int` that both factors would otherwise
    // become.
    if (reader.remaining() != columns + uint64_t{rowBytes} * rows) {
        return TABLE_BAD_SIZE;
    }
    if (version != kTableVersion) {
        return TABLE_BAD_VERSION;
    }

    std::vector<uint16_t> offsets(columns);
    int width = 0;
    for (uint16_t& offset : offsets) {
        // Types 0, 3 and 20 are 1, 2 and 10 bytes wide, so the offsets are 0, 1 and 3 and a row
        // must have 13 bytes. An offset too big for 16 bits cannot survive, as the total would
        // then differ from `rowBytes`.
        offset = static_cast<uint16_t>(width);
        width += columnWidth(reader.u8());
    }
    if (width != rowBytes) {
        return TABLE_BAD_SIZE;
    }

    m_image = terminatedImage(data, size);
    m_columnOffsets = std::move(offsets);
    m_rowBytes = rowBytes;
    m_rows = rows;
    return TABLE_OK;
}

void TZXLLoader::Delete() {
    *this = {};
}

int TZXLLoader::GetVal(int column, int row) const {
    const int cell = locate(column, row, CellKind::Number);
    if (cell == kNoCell) {
        return 0;
    }
    ByteReader reader(m_image.data() + cell, m_image.size() - cell);
    switch (GetType(column)) {
        case COLUMN_I8:
            return reader.s8();
        case COLUMN_U8:
            return reader.u8();
        case COLUMN_I16:
            return reader.s16();
        case COLUMN_U16:
            return reader.u16();
        default:
            return reader.s32();
    }
}

void TZXLLoader::SetVal(int column, int row, int value) {
    const int cell = locate(column, row, CellKind::Number);
    for (int i = 0; cell != kNoCell && i < GetSize(column); ++i) {
        // The low byte goes first: 300 is stored as 0x2C, 0x01 in two bytes, and as 0x2C alone,
        // which is 44, in one.
        m_image[cell + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    }
}

const char* TZXLLoader::GetChar(int column, int row) const {
    const int cell = locate(column, row, CellKind::Text);
    return cell == kNoCell ? nullptr : reinterpret_cast<const char*>(&m_image[cell]);
}

void TZXLLoader::SetChar(int column, int row, const char* text) {
    const int cell = locate(column, row, CellKind::Text);
    if (cell == kNoCell) {
        return;
    }
    // A 15-byte cell has room for 14: a text of 5 bytes is followed by 9 zeros, and the last byte
    // is not touched. Null empties the cell in the same way.
    const auto room = static_cast<size_t>(GetSize(column) - 1);
    const size_t length = text ? strnlen(text, room) : 0;
    // The text may be this very cell.
    if (length > 0) {
        std::memmove(&m_image[cell], text, length);
    }
    std::fill_n(&m_image[cell] + length, room - length, 0);
}

int TZXLLoader::GetType(int column) const {
    if (column < 0 || column >= GetX()) {
        m_error = TABLE_OUT_OF_RANGE;
        // This 0 is also `COLUMN_I8`, so the result alone does not show that the column was bad.
        return 0;
    }
    return m_image[kHeaderSize + column];
}

int TZXLLoader::GetSize(int column) const {
    // Tested here as well, because `GetType` would answer 0 for a bad column and that has a width
    // of 1.
    if (column < 0 || column >= GetX()) {
        m_error = TABLE_OUT_OF_RANGE;
        return 0;
    }
    const int width = columnWidth(GetType(column));
    if (width == 0) {
        m_error = TABLE_BAD_COLUMN_TYPE;
    }
    return width;
}

const uint8_t* TZXLLoader::GetDataPointer() const {
    return GetBuf() ? GetBuf() + kHeaderSize + GetX() : nullptr;
}

int TZXLLoader::locate(int column, int row, CellKind kind) const {
    if (column < 0 || column >= GetX() || row < 0 || row >= m_rows) {
        m_error = TABLE_OUT_OF_RANGE;
        return kNoCell;
    }
    const int type = GetType(column);
    // Types 5 to 10 are neither numbers nor texts, so both kinds of access refuse them.
    if (kind == CellKind::Text ? type <= COLUMN_TEXT_BASE : type > COLUMN_I32) {
        m_error = TABLE_WRONG_ACCESSOR;
        return kNoCell;
    }
    // With three columns and 13-byte rows, column 2 at offset 3 in row 2 lies at 10 + 3 + 2 * 13 +
    // 3 = 42.
    return kHeaderSize + GetX() + row * m_rowBytes + m_columnOffsets[column];
}
