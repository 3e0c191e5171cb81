#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gamesys/data/table_files.h"

/// A type above `COLUMN_TEXT_BASE` is a text of that many bytes more.
enum ColumnType : uint8_t {
    COLUMN_I8 = 0,
    COLUMN_U8 = 1,
    COLUMN_I16 = 2,
    COLUMN_U16 = 3,
    COLUMN_I32 = 4,
    COLUMN_TEXT_BASE = 10,
};

/// The bytes of a cell; 0 for a type that does not exist.
constexpr int columnWidth(int type) {
    constexpr int kNumberWidths[] = {1, 1, 2, 2, 4};
    if (type >= COLUMN_I8 && type <= COLUMN_I32) {
        return kNumberWidths[type];
    }
    return type > COLUMN_TEXT_BASE ? type - COLUMN_TEXT_BASE : 0;
}

/// A "GXL" table of numbers and texts, kept whole in memory. An access that fails gives 0 or null,
/// and leaves its reason for `GetError`.
class TZXLLoader {
public:
    static constexpr int kHeaderSize = 10;

    /// Both leave a reader that already holds a table as it is, and answer `TABLE_OK`.
    TableError Create(const char* assetName, bool compressed);
    TableError Create(KnlBuffer data, int size);
    void Delete();

    int GetVal(int column, int row) const;
    /// Stores as many low bytes as the column has.
    void SetVal(int column, int row, int value);
    const char* GetChar(int column, int row) const;
    /// Cuts the text so that the last byte of the cell stays as it is.
    void SetChar(int column, int row, const char* text);

    int GetType(int column) const;
    int GetSize(int column) const;
    /// Columns, rows, and bytes per row.
    int GetX() const { return static_cast<int>(m_columnOffsets.size()); }
    int GetY() const { return m_rows; }
    int GetBPL() const { return m_rowBytes; }
    /// The first row, and the whole file; null when empty.
    const uint8_t* GetDataPointer() const;
    const uint8_t* GetBuf() const { return m_image.empty() ? nullptr : m_image.data(); }
    TableError GetError() const { return m_error; }

private:
    enum class CellKind { Number, Text };
    static constexpr int kNoCell = -1;

    TableError read(const uint8_t* data, int size);
    /// Where the cell lies in the image, or `kNoCell`.
    int locate(int column, int row, CellKind kind) const;

    std::vector<uint8_t> m_image;
    std::vector<uint16_t> m_columnOffsets;
    int m_rowBytes = 0;
    int m_rows = 0;
    mutable TableError m_error = TABLE_OK;
};
