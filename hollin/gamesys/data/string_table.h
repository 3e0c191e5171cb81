#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gamesys/data/table_files.h"

/// A "GST" table of CP949 strings, kept whole in memory.
class TZXLString {
public:
    static constexpr int kHeaderSize = 6;

    /// With `fromFile`, a copy in the private directory goes before the asset. Both leave a reader
    /// that already holds a table as it is, and answer `TABLE_OK`.
    TableError Create(const char* name, bool fromFile);
    TableError Create(KnlBuffer data, int size);
    void Release();

    /// Null when there is no such string.
    const char* GetStr(int index) const;
    /// The bytes that the file gives to the string, its terminator among them.
    int GetLength(int index) const;
    int GetMax() const { return m_offsets.empty() ? 0 : static_cast<int>(m_offsets.size()) - 1; }
    /// The whole file; null when empty.
    const uint8_t* GetBuf() const { return m_image.empty() ? nullptr : m_image.data(); }
    TableError GetError() const { return m_error; }

private:
    TableError read(const uint8_t* data, int size);
    bool checkIndex(int index) const;

    std::vector<uint8_t> m_image;
    std::vector<uint16_t> m_offsets;
    mutable TableError m_error = TABLE_OK;
};
