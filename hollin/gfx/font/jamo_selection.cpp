#include "hollin/gfx/font/jamo_selection.h"

namespace {

constexpr int kFieldValues = 32;
constexpr int8_t N = kNoJamo;

// clang-format off
/// From a Johab field to the number of an initial, of a vowel and of a final.
constexpr int8_t s_nIdxHan[3][kFieldValues] = {
    {N, N, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, N, N, N, N, N, N, N, N, N, N, N},
    {N, N, N, 0, 1, 2, 3, 4, N, N, 5, 6, 7, 8, 9, 10, N, N, 11, 12, 13, 14, 15, 16, N, N, 17, 18, 19, 20, N, N},
    {N, N, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, N, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, N, N},
};

enum VowelTrait { TRAIT_INITIAL_SET, TRAIT_HORIZONTAL, TRAIT_COMPOUND, TRAIT_COUNT };

constexpr int8_t s_nTblHan[TRAIT_COUNT][kVowelCount] = {
//   ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅘ ㅙ ㅚ ㅛ ㅜ ㅝ ㅞ ㅟ ㅠ ㅡ ㅢ ㅣ
    {0, 1, 0, 1, 0, 1, 0, 1, 2, 4, 4, 4, 2, 3, 5, 5, 5, 3, 2, 4, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0},
};
// clang-format on

/// The initial-set class of the vowels with two upright strokes.
constexpr int kWideUprightVowel = 1;

/// How a syllable with a final is laid out. With a horizontal vowel the three jamo are stacked, and
/// the font's classes, from 1 to 3, say how much height each consonant wants.
enum Layout {
    LAYOUT_BOTH_TALL,
    LAYOUT_TALL_FINAL,
    LAYOUT_TALL_INITIAL,
    LAYOUT_EVEN,
    LAYOUT_UPRIGHT_VOWEL,
    LAYOUT_COUNT,
};

/// For the types 1, 2 and 4.
constexpr JamoSets s_nIdxTblVal[3][LAYOUT_COUNT] = {
    {{6, 2, 1}, {10, 5, 1}, {6, 4, 3}, {8, 3, 2}, {5, 1, 0}},
    {{8, 2, 0}, {12, 5, 0}, {8, 4, 2}, {10, 3, 1}, {6, 1, 0}},
    {{10, 3, 1}, {12, 5, 0}, {8, 4, 2}, {10, 3, 1}, {6, 1, 0}},
};

// Type 3 has one shape for all stacked syllables.
constexpr JamoSets kType3Upright{6, 1, 0};
constexpr JamoSets kType3Stacked{8, 2, 0};

Layout stackedLayout(const HangulGlyphs& font, Syllable syllable) {
    constexpr int kLow = 1;
    constexpr int kTall = 3;
    const int initial = syllable.initial != kNoJamo ? syllable.initial : 0;
    const auto initialClass = static_cast<int8_t>(font.initialClasses[initial]);
    const auto finalClass = static_cast<int8_t>(font.finalClasses[syllable.final]);
    if (initialClass + finalClass > kLow + kTall) {
        return LAYOUT_BOTH_TALL;
    }
    if (initialClass == kLow && finalClass == kTall) {
        return LAYOUT_TALL_FINAL;
    }
    return initialClass == kTall && finalClass == kLow ? LAYOUT_TALL_INITIAL : LAYOUT_EVEN;
}

JamoSets setsOfLayout(HangulType type, Layout layout) {
    switch (type) {
        case HANGUL_TYPE_1:
            return s_nIdxTblVal[0][layout];
        case HANGUL_TYPE_2:
            return s_nIdxTblVal[1][layout];
        case HANGUL_TYPE_4:
            return s_nIdxTblVal[2][layout];
        default:
            return layout == LAYOUT_UPRIGHT_VOWEL ? kType3Upright : kType3Stacked;
    }
}

/// A syllable without a vowel is laid out as one with ㅏ.
int traitOf(VowelTrait trait, Syllable syllable) {
    return s_nTblHan[trait][syllable.vowel != kNoJamo ? syllable.vowel : 0];
}

JamoSets setsWithoutFinal(HangulType type, Syllable syllable) {
    JamoSets sets{traitOf(TRAIT_INITIAL_SET, syllable), 0, 0};
    // Type 1 has one initial for all upright vowels, where the others have two.
    if (type == HANGUL_TYPE_1 && sets.initial > 0) {
        --sets.initial;
    }
    if (syllable.initial == kNoJamo) {
        sets.vowel = requiredSetCounts(type).vowel - 1;
    }
    return sets;
}

JamoSets setsWithFinal(const HangulGlyphs& font, Syllable syllable) {
    if (traitOf(TRAIT_HORIZONTAL, syllable) != 0) {
        JamoSets sets = setsOfLayout(font.type, stackedLayout(font, syllable));
        sets.initial += traitOf(TRAIT_COMPOUND, syllable);
        return sets;
    }
    JamoSets sets = setsOfLayout(font.type, LAYOUT_UPRIGHT_VOWEL);
    if (font.type != HANGUL_TYPE_1 && traitOf(TRAIT_INITIAL_SET, syllable) == kWideUprightVowel) {
        ++sets.initial;
    }
    return sets;
}

}  // namespace

Syllable syllableOf(JohabFields fields) {
    const auto jamo = [](const int8_t* numbers, int field) {
        return field >= 0 && field < kFieldValues ? numbers[field] : kNoJamo;
    };
    return {jamo(s_nIdxHan[0], fields.initial), jamo(s_nIdxHan[1], fields.vowel),
            jamo(s_nIdxHan[2], fields.final)};
}

JamoSets chooseJamoSets(const HangulGlyphs& font, Syllable syllable) {
    if (syllable.final == kNoJamo) {
        return setsWithoutFinal(font.type, syllable);
    }
    JamoSets sets = setsWithFinal(font, syllable);
    // Except in type 1, the second half of the final sets serves the vowels that shift nothing.
    if (font.type != HANGUL_TYPE_1 && syllable.vowel != kNoJamo &&
        font.finalShifts[syllable.vowel] == 0) {
        sets.final += requiredSetCounts(font.type).final / 2;
    }
    return sets;
}
