// Writes the ".ft2" bitmap fonts. Glyphs of unequal size throw `std::invalid_argument`.
#pragma once

#include <array>
#include <vector>

#include "formats/byte_writer.h"
#include "hollin/gfx/font/font_file.h"

namespace formats {

class Glyph {
public:
    Glyph(int width, int height) : m_width(width), m_height(height), m_ink(width * height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Throws `std::out_of_range` for a pixel outside the glyph.
    void ink(int x, int y);
    Bytes packed() const;

private:
    int m_width;
    int m_height;
    std::vector<bool> m_ink;
};

/// The ASCII part's 94 glyphs, or the extra part's 19.
Bytes writePlainFont(const std::vector<Glyph>& glyphs);

struct HangulFont {
    HangulType type = HANGUL_TYPE_1;
    bool hasHead = true;  ///< Only a type-1 font with just the sets it needs can do without.
    std::vector<Glyph> initials;  ///< Whole sets, one after the other, as are the next two.
    std::vector<Glyph> vowels;
    std::vector<Glyph> finals;
    std::array<uint8_t, kVowelCount> finalShifts{};
    std::array<uint8_t, kInitialCount> initialClasses{};
    std::array<uint8_t, kFinalCount> finalClasses{};
};

Bytes writeHangulFont(const HangulFont& font);

}  // namespace formats
