// Korean text that is readable in the source and CP949 in the library:
//
//     constexpr const char* kAnswers[] = {"예"_ko, "아니오"_ko};
//
// The compiler does the conversion, and refuses a character that is not among the syllables, jamo
// and signs of KS X 1001. ASCII, markup and format directives pass through unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

namespace korean {

// The Unicode values of rows of KS X 1001, in the order of their codes.
inline constexpr char16_t kSyllables[] = {
#include "unicode_syllables.inc"
};
inline constexpr char16_t kSigns[] = {
#include "unicode_signs.inc"
};
inline constexpr char16_t kWideLettersAndJamo[] = {
#include "unicode_wide_letters_and_jamo.inc"
};

inline constexpr int kRowLength = 94;
inline constexpr int kFirstTrail = 0xA1;

/// Never defined: a literal that gets here does not compile.
int characterIsNotInKsX1001();

/// The two-byte code of `character` in the rows from `firstLead` on, or 0.
template <size_t Count>
constexpr int codeIn(const char16_t (&rows)[Count], int firstLead, int character) {
    for (int i = 0; i < int{Count}; ++i) {
        if (rows[i] == character) {
            return (firstLead + i / kRowLength) << 8 | (kFirstTrail + i % kRowLength);
        }
    }
    return 0;
}

/// The syllables are in Unicode's order too, which spares the compiler a search through them all.
constexpr int syllableCode(int character) {
    for (int row = std::size(kSyllables) / kRowLength - 1; row >= 0; --row) {
        const char16_t* first = kSyllables + row * kRowLength;
        for (int i = 0; i < kRowLength && first[i] <= character; ++i) {
            if (first[i] == character) {
                return (0xB0 + row) << 8 | (kFirstTrail + i);
            }
        }
    }
    return 0;
}

constexpr int codeOf(int character) {
    int code = syllableCode(character);
    code = code != 0 ? code : codeIn(kSigns, 0xA1, character);
    code = code != 0 ? code : codeIn(kWideLettersAndJamo, 0xA3, character);
    return code != 0 ? code : characterIsNotInKsX1001();
}

/// CP949 is never longer than UTF-8, so the result ends in at least as many zeros as `utf8`.
template <size_t Size>
constexpr std::array<char, Size> toCp949(const std::array<char, Size>& utf8) {
    std::array<char, Size> text{};
    size_t length = 0;
    for (size_t i = 0; i < Size;) {
        const int first = static_cast<unsigned char>(utf8[i++]);
        if (first < 0x80) {
            text[length++] = static_cast<char>(first);
            continue;
        }
        int character = first & 0x1F;
        while ((utf8[i] & 0xC0) == 0x80) {
            character = character << 6 | (utf8[i++] & 0x3F);
        }
        const int code = codeOf(character);
        text[length++] = static_cast<char>(code >> 8);
        text[length++] = static_cast<char>(code);
    }
    return text;
}

template <char... Utf8>
inline constexpr auto kText = toCp949(std::array<char, sizeof...(Utf8) + 1>{Utf8..., '\0'});

}  // namespace korean

// This form of literal is an extension that g++ and clang share; C++17 has no other that yields a
// constant pointer.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <class Char, Char... Utf8>
constexpr const char* operator""_ko() {
    return korean::kText<Utf8...>.data();
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif
