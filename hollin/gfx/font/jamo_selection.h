// Which shape of each jamo a syllable is put together from. A consonant is drawn differently
// beside a vowel than above one, and everything is squeezed when a final consonant goes below.
#pragma once

#include "hollin/gfx/font/font_file.h"
#include "hollin/gfx/font/johab.h"

inline constexpr int kNoJamo = -1;

/// Jamo by their number within a set.
struct Syllable {
    int initial = kNoJamo;
    int vowel = kNoJamo;
    int final = kNoJamo;
};

/// A fill, or a field that stands for no jamo, becomes `kNoJamo`.
Syllable syllableOf(JohabFields fields);

JamoSets chooseJamoSets(const HangulGlyphs& font, Syllable syllable);
