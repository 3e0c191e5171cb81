// A text as both drawing and measuring see it.
#pragma once

#include <cstdint>
#include <string_view>

/// The first of the two bytes of a character.
constexpr bool isLeadByte(uint8_t byte) {
    return byte >= 0x80;
}

/// A negative `length` reaches to the NUL. Any other is taken at its word: a NUL within is a blank.
inline std::string_view textBytes(const char* text, int length) {
    if (text == nullptr) {
        return {};
    }
    return length < 0 ? std::string_view(text) : std::string_view(text, length);
}
