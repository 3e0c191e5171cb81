// The names that the user has given to players.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct EditedName {
    static constexpr size_t kLongest = 10;  ///< Bytes.

    uint16_t playerId = 0;
    std::string name;
};

struct EditedNames {
    std::vector<EditedName> entries;
    /// Only a number that the file keeps: it grows in steps, ahead of the entries.
    int capacity = 0;
};
