/*
 * Converts between unsigned numbers and decimal text, counting digits and commas first so that the
 * writer can fill its buffer backwards from the terminator.
 */
#include "hollin/gamesys/text/number_text.h"

#include <cstring>

namespace {

constexpr int kDigitsPerGroup = 3;
constexpr int kMostDigitsRead = 32;

}  // namespace

int GsCalculateNumberLength(uint32_t number) {
    int digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

int GsCalculateCommaLength(uint32_t number) {
    return (GsCalculateNumberLength(number) - 1) / kDigitsPerGroup;
}

int GsConvertNumberToChar(uint32_t number, char* out, bool commas) {
    const int digits = GsCalculateNumberLength(number);
    // For 1234567 with commas this is out + 7 + 2, so the terminator lands at index 9 and the
    // digits of 1,234,567 fill the bytes before it.
    char* next = out + digits + (commas ? GsCalculateCommaLength(number) : 0);
    *next = '\0';
    for (int written = 0; written < digits; ++written, number /= 10) {
        if (commas && written > 0 && written % kDigitsPerGroup == 0) {
            *--next = ',';
        }
        *--next = static_cast<char>('0' + number % 10);
    }
    return 0;
}

uint32_t GsConvertCharToNumber(const char* text) {
    uint32_t number = 0;
    for (int i = 0; i < kMostDigitsRead && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

int GsCalculateStringLength(const char* text) {
    return static_cast<int>(std::strlen(text));
}

int GsRemoveTailBlank(char* text, int length) {
    // Zeroes count as blanks, so mixed padding goes in one pass. A length of 0 or less comes back
    // unchanged.
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\0')) {
        text[--length] = '\0';
    }
    return length;
}
