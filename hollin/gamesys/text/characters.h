#pragma once

#include "hollin/gfx/font/text_bytes.h"

/// The bytes of the CP949 character at `text`. A lead byte that the terminator follows stands
/// alone, so that a walk by characters never steps over the end.
constexpr int characterSize(const char* text) {
    return isLeadByte(text[0]) && text[1] != '\0' ? 2 : 1;
}
