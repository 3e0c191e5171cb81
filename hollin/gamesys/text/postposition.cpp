/*
 * Chooses the form of a Korean postposition by converting the last character before it to Johab,
 * where the final consonant has a field of its own.
 */
#include "hollin/gamesys/text/postposition.h"

#include "hollin/gamesys/text/characters.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/gfx/font/johab.h"

namespace {

/// The value of Johab's final field in a syllable that ends in its vowel.
constexpr int kEmptyFinalField = 1;

struct Postposition {
    const char* afterConsonant;
    const char* afterVowel;
};

// Indexed by PostpositionKind, so both have to keep the same order.
constexpr Postposition kPostpositions[] = {
    {"은"_ko, "는"_ko}, {"이"_ko, "가"_ko},     {"을"_ko, "를"_ko},
    {"과"_ko, "와"_ko}, {"(으)로"_ko, "로"_ko},
};

}  // namespace

Jongsung GsGetLastJongsung(const char* text) {
    if (text == nullptr || *text == '\0') {
        return JONGSUNG_NO_TEXT;
    }
    // The walk starts at the front because a last byte alone does not tell whether it is the
    // second half of a two-byte character.
    const char* last = text;
    while (last[characterSize(last)] != '\0') {
        last += characterSize(last);
    }
    if (characterSize(last) == 1) {
        return *last >= '0' && *last <= '9' ? JONGSUNG_ABSENT : JONGSUNG_NOT_HANGUL;
    }
    const int code = KS2TG(static_cast<uint8_t>(last[0]) << 8 | static_cast<uint8_t>(last[1]));
    return splitJohab(code).final > kEmptyFinalField ? JONGSUNG_PRESENT : JONGSUNG_ABSENT;
}

const char* GsGetLastJongsungString(const char* text, int kind) {
    const Jongsung ending = GsGetLastJongsung(text);
    // Both endings without an answer are below JONGSUNG_ABSENT, so one comparison catches them.
    if (ending < JONGSUNG_ABSENT || kind < POSTPOSITION_TOPIC || kind > POSTPOSITION_DIRECTION) {
        return "";
    }
    const Postposition& forms = kPostpositions[kind];
    return ending == JONGSUNG_PRESENT ? forms.afterConsonant : forms.afterVowel;
}
