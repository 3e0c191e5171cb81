/*
 * Reads a table of strings into memory and hands out pointers into that copy. `read` stores the
 * image and offsets only after its last test, so a failed `Create` leaves the reader empty and
 * open to another try. Lookups pass through `checkIndex`, which records a bad index for
 * `GetError`; a good one does not clear it.
 */
#include "hollin/gamesys/data/string_table.h"

#include <algorithm>

#include "hollin/gamesys/files/whole_files.h"

TableError TZXLString::Create(const char* name, bool fromFile) {
    if (GetBuf()) {
        return TABLE_OK;
    }
    int size = 0;
    // Existence alone decides: when a private copy is there but cannot be unpacked, the asset is
    // not tried.
    KnlBuffer data =
        fromFile && GsIsExistFile(name) ? GsLoadFile(name, &size) : GsLoadResource(name, &size);
    return Create(std::move(data), size);
}

TableError TZXLString::Create(KnlBuffer data, int size) {
    if (GetBuf()) {
        return TABLE_OK;
    }
    m_error = read(data.get(), size);
    return m_error;
}

TableError TZXLString::read(const uint8_t* data, int size) {
    if (!data || size <= kHeaderSize) {
        return TABLE_BAD_SIZE;
    }
    ByteReader reader(data, static_cast<size_t>(size));
    if (!readTableMagic(reader, "GST")) {
        return TABLE_BAD_MAGIC;
    }
    if (reader.u8() != kTableVersion) {
        return TABLE_BAD_VERSION;
    }

    std::vector<uint16_t> offsets(reader.u16() + 1);
    for (uint16_t& offset : offsets) {
        offset = reader.u16();
    }
    // Offsets count from the start of the file, and one extra marks the end. Two strings need 6 +
    // 3 * 2 = 12 bytes before the text, so offsets 12, 15 and 20 give lengths of 3 and 5.
    if (!reader.ok() || offsets.front() < reader.position() || offsets.back() > size ||
        !std::is_sorted(offsets.begin(), offsets.end())) {
        return TABLE_BAD_SIZE;
    }

    m_image = terminatedImage(data, size);
    m_offsets = std::move(offsets);
    return TABLE_OK;
}

void TZXLString::Release() {
    *this = {};
}

const char* TZXLString::GetStr(int index) const {
    return checkIndex(index) ? reinterpret_cast<const char*>(&m_image[m_offsets[index]]) : nullptr;
}

int TZXLString::GetLength(int index) const {
    return checkIndex(index) ? m_offsets[index + 1] - m_offsets[index] : 0;
}

bool TZXLString::checkIndex(int index) const {
    if (index < 0 || index >= GetMax()) {
        m_error = TABLE_OUT_OF_RANGE;
        return false;
    }
    return true;
}
