/*
 * Turns a two-byte KS X 1001 code into the Johab code by which the font finds its glyph. Syllables
 * and single jamo are looked up in generated tables by row and column, a few symbols are computed
 * from ranges, and codes of other rows pass through.
 */
#include "hollin/gfx/font/johab.h"

#include <cstdint>
#include <iterator>

namespace {

constexpr int kFirstTrail = 0xA1;
constexpr int kLastTrail = 0xFE;
constexpr int kRowLength = kLastTrail - kFirstTrail + 1;

constexpr int kFirstSyllableRow = 0xB0;
constexpr int kLastSyllableRow = 0xC8;
constexpr int kJamoRow = 0xA4;

// Both tables are written by johab_tables.cmake.
constexpr uint16_t kSyllables[] = {
#include "johab_syllables.inc"
};
constexpr uint16_t kJamo[] = {
#include "johab_jamo.inc"
};
// The lookup below has no bounds check of its own beyond row and column, so the table must fill
// all 25 rows of 94.
static_assert(std::size(kSyllables) == (kLastSyllableRow - kFirstSyllableRow + 1) * kRowLength);
static_assert(std::size(kJamo) == 51);

/// Codes that stand for consecutive glyphs of the font's extra part.
struct SymbolRange {
    int lead;
    int firstTrail;
    int lastTrail;
    int firstCode;
};

// The first entry with a matching lead decides, even when the trail is outside it, so a lead can
// appear here only once.
constexpr SymbolRange kSymbols[] = {
    {0xA8, 0xCD, 0xD6, 0xFC01},  // The circled letters a to j.
    {0xA3, 0xB0, 0xB8, 0xFC0B},  // The full-width digits 0 to 8.
};

}  // namespace

int KS2TG(int code) {
    const int lead = (code >> 8) & 0xFF;
    const int trail = code & 0xFF;
    const int column = trail - kFirstTrail;
    if (lead >= kFirstSyllableRow && lead <= kLastSyllableRow) {
        // Code 0xB1A3 is row 1, column 2, so it reads entry 1 * 94 + 2 = 96.
        return column >= 0 && column < kRowLength
                   ? kSyllables[(lead - kFirstSyllableRow) * kRowLength + column]
                   : kNoJohabCode;
    }
    if (lead == kJamoRow) {
        return column >= 0 && column < static_cast<int>(std::size(kJamo)) ? kJamo[column]
                                                                          : kNoJohabCode;
    }
    for (const SymbolRange& range : kSymbols) {
        if (lead == range.lead) {
            return trail >= range.firstTrail && trail <= range.lastTrail
                       ? range.firstCode + (trail - range.firstTrail)
                       : kNoJohabCode;
        }
    }
    return code;
}
