/*
 * Composes Hangul syllables and draws one-bit glyphs into the screen's frame buffer. A wide code
 * goes to an ASCII glyph, a symbol or a syllable; a syllable is built by laying its jamo over each
 * other in the combine buffer, which is then drawn like any other glyph. All pixels pass through
 * DrawFont, which clips them.
 */
#include <algorithm>

#include "hollin/gfx/blit/pixel_format.h"
#include "hollin/gfx/font/bitmap_font.h"
#include "hollin/gfx/font/jamo_selection.h"
#include "hollin/platform/runtime/screen_buffer.h"

namespace {

// The largest shift that still leaves a full byte in the 32-bit window of CombineHan.
constexpr int kMaxShift = 24;

/// A consonant by itself is moved towards the middle of its box.
constexpr int kLoneConsonantShift = 2;

// Index 10 is byte 1, mask 0x20.
bool bitAt(const uint8_t* bits, int index) {
    return (bits[index >> 3] & (0x80 >> (index & 7))) != 0;
}

}  // namespace

void CGxBFont::DrawFont(int x, int y, int w, int h, const uint8_t* bits) const {
    if (m_screen == nullptr) {
        return;
    }
    const int top = y + m_screen->topRows;
    // The clip counts frame buffer rows, hence top. With y 10, 20 reserved rows and a clip from
    // row 35, top is 30 and drawing starts at glyph row 5. A glyph wholly outside leaves an empty
    // range.
    const int firstRow = std::max(0, m_clip.y - top);
    const int endRow = std::min(h, m_clip.y + m_clip.h - top);
    const int firstColumn = std::max(0, m_clip.x - x);
    const int endColumn = std::min(w, m_clip.x + m_clip.w - x);
    withTypedPixels(*m_screen->frameBuffer, [&](auto* pixels) {
        const auto color = static_cast<std::remove_pointer_t<decltype(pixels)>>(m_color);
        for (int row = firstRow; row < endRow; ++row) {
            auto* line = pixels + (top + row) * m_screenWidth;
            for (int column = firstColumn; column < endColumn; ++column) {
                if (bitAt(bits, row * w + column)) {
                    line[x + column] = color;
                }
            }
        }
    });
}

// Bits pushed out of one byte enter the next: 0x01, 0x00 shifted by 1 give 0x00, 0x80. As rows
// have no filler, pixels pushed off a row's right end reappear at the left of the next.
void CGxBFont::CombineHan(const uint8_t* glyph, int shift) {
    if (shift < 0 || shift > kMaxShift) {
        shift = 0;
    }
    uint32_t lastBytes = 0;
    for (int i = 0; i < m_hangul.initials.glyphSize(); ++i) {
        lastBytes = (lastBytes << 8) | glyph[i];
        m_combineBuffer[i] |= static_cast<uint8_t>(lastBytes >> shift);
    }
}

void CGxBFont::DrawHan(int x, int y, int initialField, int vowelField, int finalField) {
    if (m_hangul.initials.width == 0) {
        return;
    }
    const Syllable syllable = syllableOf({initialField, vowelField, finalField});
    const JamoSets sets = chooseJamoSets(m_hangul, syllable);
    const bool hasVowel = syllable.vowel != kNoJamo;
    const bool hasFinal = syllable.final != kNoJamo;

    // CombineHan only adds bits, so the previous syllable must be wiped first.
    std::fill_n(m_combineBuffer.begin(), m_hangul.initials.glyphSize(), 0);
    if (syllable.initial != kNoJamo) {
        // Sets follow one another: initial 3 of set 2 is glyph 2 * 19 + 3 = 41.
        CombineHan(m_hangul.initials.glyph(sets.initial * kInitialCount + syllable.initial),
                   hasVowel || hasFinal ? 0 : kLoneConsonantShift);
    }
    if (hasVowel) {
        CombineHan(m_hangul.vowels.glyph(sets.vowel * kVowelCount + syllable.vowel), 0);
    }
    if (hasFinal) {
        // The shift table is indexed by vowel, so a final without one is not moved.
        CombineHan(m_hangul.finals.glyph(sets.final * kFinalCount + syllable.final),
                   hasVowel ? m_hangul.finalShifts[syllable.vowel] : 0);
    }
    DrawFont(x, y, m_hangul.initials.width, m_hangul.initials.height, m_combineBuffer.data());
}

void CGxBFont::drawGlyph(int x, int y, const GlyphSet& part, int number) const {
    if (number >= 0 && number < part.count) {
        DrawFont(x, y, part.width, part.height, part.glyph(number));
    }
}

// ASCII is tested first because decodeWide turns some punctuation into ASCII codes. Symbols count
// from 1 in the final field; a 0 becomes -1, which drawGlyph ignores.
void CGxBFont::drawWide(int x, int y, int code) {
    const JohabFields fields = splitJohab(code);
    if (hasAsciiGlyph(code)) {
        drawGlyph(x, y, m_ascii, code - kFirstAsciiGlyph);
    } else if (fields.initial != kExtraGlyphField) {
        DrawHan(x, y, fields.initial, fields.vowel, fields.final);
    } else if (code != kNoJohabCode) {
        drawGlyph(x, y, m_extra, fields.final - 1);
    }
}
