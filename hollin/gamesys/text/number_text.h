// Decimal numbers as text, and the ends of texts.
#pragma once

#include <cstdint>

/// Holds any number that `GsConvertNumberToChar` writes, with its commas and its terminator.
inline constexpr int kNumberTextSize = sizeof "4,294,967,295";

int GsCalculateNumberLength(uint32_t number);
int GsCalculateCommaLength(uint32_t number);
/// Always returns 0.
int GsConvertNumberToChar(uint32_t number, char* out, bool commas);
/// The value of the digits that `text` begins with. It wraps when it is too large.
uint32_t GsConvertCharToNumber(const char* text);

int GsCalculateStringLength(const char* text);
/// Zeroes the blanks at the end of a field of `length` bytes, and gives the length that is left.
int GsRemoveTailBlank(char* text, int length);
