// Johab, the Korean code in which a syllable's three jamo are five-bit fields.
#pragma once

inline constexpr int kNoJohabCode = -1;

/// An initial field of this value marks a symbol of the font's extra part.
inline constexpr int kExtraGlyphField = 31;

struct JohabFields {
    int initial = 0;
    int vowel = 0;
    int final = 0;
};

constexpr JohabFields splitJohab(int code) {
    const auto field = [code](int shift) {
        return static_cast<int>((static_cast<unsigned>(code) >> shift) & 0x1F);
    };
    return {field(10), field(5), field(0)};
}

/// The Johab code of a KS X 1001 code, whose lead byte is in bits 15-8. In the rows of syllables,
/// jamo and symbols a code without a glyph gives `kNoJohabCode`; other rows come back unchanged.
int KS2TG(int code);
