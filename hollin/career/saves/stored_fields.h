// The building blocks of the records that are written to the save files as they lie in memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "hollin/gamesys/files/handset_number.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the save files are little-endian");

/// Whether `Record` has this size and no hidden padding, so that its bytes are its fields.
template <class Record>
constexpr bool isStoredAs(size_t size) {
    return sizeof(Record) == size && std::is_standard_layout_v<Record> &&
           std::has_unique_object_representations_v<Record>;
}

/// Bytes that no field uses. They start as zero and are kept.
template <size_t Count>
using UnusedBytes = std::array<uint8_t, Count>;

/// CP949 text, padded with zeros. A text that fills the field has no terminator.
template <size_t Width>
struct StoredText {
    char bytes[Width] = {};

    std::string str() const { return {bytes, std::find(bytes, bytes + Width, '\0')}; }
    bool empty() const { return bytes[0] == '\0'; }

    /// Keeps as much of `text` as fits.
    void set(std::string_view text) {
        StoredText fresh;
        text.copy(fresh.bytes, Width);
        *this = fresh;
    }
};

using HandsetNumberField = StoredText<kHandsetNumberSize>;

/// One entry for each career year, the first year being 1.
template <class Entry, int Years>
struct ByYear {
    static constexpr int kLastYear = Years;

    std::array<Entry, Years> entries{};

    /// An empty entry for a year that has none.
    Entry of(int year) const { return holds(year) ? entries[year - 1] : Entry{}; }
    /// Null for a year that has none.
    Entry* find(int year) { return holds(year) ? &entries[year - 1] : nullptr; }

    static constexpr bool holds(int year) { return year >= 1 && year <= Years; }
};

inline constexpr int32_t kEmptySlot = -1;

/// Item rows or skill numbers.
template <size_t Count>
struct SlotList : std::array<int32_t, Count> {
    bool holds(int32_t value) const {
        return std::find(this->begin(), this->end(), value) != this->end();
    }

    /// Takes the first empty slot. False when there is none.
    bool add(int32_t value) {
        const auto slot = std::find(this->begin(), this->end(), kEmptySlot);
        if (slot == this->end()) {
            return false;
        }
        *slot = value;
        return true;
    }

    void clear() { this->fill(kEmptySlot); }
};
