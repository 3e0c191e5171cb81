/*
 * Packs one-bit glyphs and writes them as plain or Hangul fonts. Glyph data carries no size of its
 * own, so the first glyph's size is written once and the others are held to it.
 */
#include "formats/font_writer.h"

#include <stdexcept>

namespace formats {
namespace {

// `model` may come from another list: vowels and finals are measured against the first initial.
void writeGlyphs(ByteWriter& out, const std::vector<Glyph>& glyphs, const Glyph& model) {
    for (const Glyph& glyph : glyphs) {
        if (glyph.width() != model.width() || glyph.height() != model.height()) {
            throw std::invalid_argument("the glyphs of a font must all have one size");
        }
        out.bytes(glyph.packed());
    }
}

template <size_t Size>
void writeTable(ByteWriter& out, const std::array<uint8_t, Size>& table) {
    out.bytes({table.begin(), table.end()});
}

}  // namespace

void Glyph::ink(int x, int y) {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height) {
        throw std::out_of_range("a pixel lies outside its glyph");
    }
    m_ink[y * m_width + x] = true;
}

Bytes Glyph::packed() const {
    // Rows run on without padding; only the end is filled up to a whole byte. An 11 x 11 glyph has
    // 121 bits and takes 16 bytes.
    Bytes bits((m_ink.size() + 7) / 8);
    for (size_t i = 0; i < m_ink.size(); ++i) {
        if (m_ink[i]) {
            // The leftmost pixel is the highest bit: pixel 10 sets 0x20 in byte 1.
            bits[i / 8] |= 0x80 >> (i % 8);
        }
    }
    return bits;
}

Bytes writePlainFont(const std::vector<Glyph>& glyphs) {
    // An empty list throws `std::out_of_range` here.
    const Glyph& model = glyphs.at(0);
    ByteWriter out;
    out.u8(model.width()).u8(model.height());
    writeGlyphs(out, glyphs, model);
    return out.data();
}

Bytes writeHangulFont(const HangulFont& font) {
    const Glyph& model = font.initials.at(0);
    ByteWriter out;
    if (font.hasHead) {
        out.text(kHangulTag).u8(font.type).u8(model.width()).u8(model.height());
        out.u8(font.initials.size() / kInitialCount);
        out.u8(font.vowels.size() / kVowelCount);
        out.u8(font.finals.size() / kFinalCount);
        // Counts on `out` having held nothing before the head, since its size is taken as the
        // head's length so far.
        out.zeros(kHangulHeadSize - out.size());
    } else {
        out.u8(model.width()).u8(model.height());
    }
    writeGlyphs(out, font.initials, model);
    writeGlyphs(out, font.vowels, model);
    writeGlyphs(out, font.finals, model);
    writeTable(out, font.finalShifts);
    writeTable(out, font.initialClasses);
    writeTable(out, font.finalClasses);
    return out.data();
}

}  // namespace formats
