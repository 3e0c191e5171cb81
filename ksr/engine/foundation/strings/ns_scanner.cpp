/*
 * Reads hexadecimal numbers from its own copy of a text. The position lasts from call to call, and
 * a call that finds no digit leaves it unchanged, so repeating that call cannot get past the
 * character.
 */
#include "ksr/engine/foundation/strings/ns_scanner.h"

#include <optional>

namespace {

constexpr unsigned kHexBase = 16;
constexpr unsigned kValueOfA = 10;

std::optional<unsigned> hexDigit(unichar character) {
    if (character >= U'0' && character <= U'9') {
        return character - U'0';
    }
    if (character >= U'a' && character <= U'f') {
        return character - U'a' + kValueOfA;
    }
    if (character >= U'A' && character <= U'F') {
        return character - U'A' + kValueOfA;
    }
    return std::nullopt;
}

}  // namespace

NSScanner* NSScanner::scannerWithString(StringRef text) {
    NSScanner* scanner = autoreleased(new NSScanner);
    scanner->m_text = text;
    return scanner;
}

bool NSScanner::scanHexInt(unsigned* value) {
    const size_t start = m_position;
    *value = 0;
    // The string's terminator is no digit, so it ends the walk.
    while (const std::optional<unsigned> digit = hexDigit(m_text[m_position])) {
        *value = *value * kHexBase + *digit;
        // Each digit shifts the earlier ones up by four bits: U"1F" gives 1 * 16 + 15 = 31.
        ++m_position;
    }
    return m_position != start;
}
