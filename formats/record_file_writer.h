// What the writers of frame, animation and equipment files share.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/sprite_section.h"

namespace formats {

/// `value`, for a field of type `Field`. Throws `std::invalid_argument` when it does not fit.
template <class Field, class Value>
Field fitted(Value value, const char* what) {
    const auto number = static_cast<int64_t>(value);
    if (number < std::numeric_limits<Field>::min() || number > std::numeric_limits<Field>::max()) {
        throw std::invalid_argument(std::string(what) + " is " + std::to_string(number) +
                                    ": the file format holds " +
                                    std::to_string(std::numeric_limits<Field>::min()) + " to " +
                                    std::to_string(std::numeric_limits<Field>::max()));
    }
    return static_cast<Field>(number);
}

/// The record with that number, after adding empty ones up to it.
template <class Record>
Record& growTo(std::vector<Record>& records, int number) {
    const size_t index = fitted<uint16_t>(number, "a record's number");
    if (index >= records.size()) {
        records.resize(index + 1);
    }
    return records[index];
}

/// The type byte, the count, the index table and the records of a frame or animation file.
inline void writeRecords(PartWriter& out, int type, bool compressed,
                         const std::vector<Bytes>& records) {
    if (records.empty()) {
        throw std::invalid_argument("a frame or animation file needs at least one record");
    }
    out.u8(type | (compressed ? 1 : 0)).u16(fitted<uint16_t>(records.size(), "the record count"));
    if (compressed) {
        out.indexedPackedRecords(records);
    } else {
        out.indexedRecords(records);
    }
}

}  // namespace formats
