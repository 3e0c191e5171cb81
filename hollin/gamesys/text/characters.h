#pragma once

#include <cstddef>

#include "hollin/gfx/font/text_bytes.h"

/// The bytes of the CP949 character at `text`. A lead byte that the terminator follows stands
/// alone, so that a walk by characters never steps over the end.
constexpr int characterSize(const char* text) {
    return isLeadByte(text[0]) && text[1] != '\0' ? 2 : 1;
}

/// The length of the longest start of `text` that has at most `limit` bytes and splits no
/// character.
constexpr size_t wholeCharacterBytes(const char* text, size_t limit) {
    size_t length = 0;
    while (text[length] != '\0' && length + characterSize(text + length) <= limit) {
        length += characterSize(text + length);
    }
    return length;
}
