/*
 * Cuts the ASCII glyphs out of a bitmap font with FreeType and writes them as a plain font of 5 x
 * 11 boxes. For each character, dotsOf lists the inked pixels of the loaded glyph and fitIntoBox
 * puts them into a box. An error from FreeType ends the job with an exception.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "formats/font_writer.h"
#include "samples/hollin/fonts/fonts.h"

namespace samples {
namespace {

constexpr int kWidth = 5;
constexpr int kHeight = 11;
constexpr int kRowsAboveBaseline = 9;

void check(FT_Error error) {
    if (error != 0) {
        throw std::runtime_error("cannot read the font " FONT_FIXED "; reinstall xfonts-base");
    }
}

struct Dot {
    int x;
    int y;
};

std::vector<Dot> dotsOf(const FT_GlyphSlotRec& slot) {
    std::vector<Dot> dots;
    for (int row = 0; row < static_cast<int>(slot.bitmap.rows); ++row) {
        const uint8_t* bits = slot.bitmap.buffer + row * slot.bitmap.pitch;
        for (int column = 0; column < static_cast<int>(slot.bitmap.width); ++column) {
            // Eight pixels share a byte, the leftmost in the highest bit: column 10 is 0x20 of
            // byte 1.
            if ((bits[column / 8] & (0x80 >> (column % 8))) != 0) {
                dots.push_back(
                    {slot.bitmap_left + column, kRowsAboveBaseline - slot.bitmap_top + row});
            }
        }
    }
    return dots;
}

/// Brackets and quotes rise above the capitals, and are moved down into the box.
formats::Glyph fitIntoBox(const std::vector<Dot>& dots) {
    // The dots are listed from the top row down, so the first has the smallest y. If that is -1,
    // the whole glyph moves down by 1.
    const int lowering = dots.empty() ? 0 : std::max(0, -dots.front().y);
    formats::Glyph glyph(kWidth, kHeight);
    for (const Dot dot : dots) {
        glyph.ink(dot.x, dot.y + lowering);
    }
    return glyph;
}

}  // namespace

void buildLatinFont(const Folders& folders) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Closing the library also frees the face, which needs no owner of its own.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                             FT_Done_FreeType);
    FT_Face face = nullptr;
    check(FT_New_Face(library, FONT_FIXED, 0, &face));
    check(FT_Select_Size(face, 0));

    std::vector<formats::Glyph> glyphs;
    for (int code = kFirstAsciiGlyph; hasAsciiGlyph(code); ++code) {
        check(FT_Load_Char(face, code, FT_LOAD_DEFAULT));
        // The next load overwrites the face's glyph slot, so its pixels are copied out at once.
        glyphs.push_back(fitIntoBox(dotsOf(*face->glyph)));
    }
    folders.writeData("tahoma5_11.ft2", formats::writePlainFont(glyphs));
}

}  // namespace samples
