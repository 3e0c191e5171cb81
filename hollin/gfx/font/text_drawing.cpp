#include <algorithm>

#include "hollin/gfx/font/bitmap_font.h"
#include "hollin/gfx/font/text_bytes.h"

/// Writes one text. It asks the font for its spacings afresh each time: a parser may change them.
class CGxBFont::Pen {
public:
    Pen(CGxBFont& font, int x, int y, int width)
        : m_font(font), m_left(x), m_width(width), m_x(x), m_y(y) {}

    bool isBelowScreen() const { return m_y >= m_font.m_screenHeight; }
    bool isAtLineStart() const { return m_x == m_left; }

    /// Whether the parser has taken the byte for itself.
    bool offerToParser(uint8_t byte) {
        if (m_font.m_parser == nullptr) {
            return false;
        }
        // Parsers are shown every byte this way first, whatever they answer.
        m_font.m_parser->IsControlByte(byte);
        return isConsumed(byte);
    }

    void newLine() {
        m_y += m_font.linePitch();
        m_x = m_left;
    }

    void writeBlank() { m_x += m_font.asciiAdvance(); }

    /// A word is never split, even when it is wider than a line.
    void writeWord(std::string_view word) {
        if (wraps() && !isAtLineStart() && !fits(widthOf(word))) {
            newLine();
        }
        for (const uint8_t byte : word) {
            if (!isConsumed(byte)) {
                m_font.drawGlyph(m_x, m_y, m_font.m_ascii, byte - kFirstAsciiGlyph);
                m_x += m_font.asciiAdvance();
            }
        }
    }

    void writeWide(WideCharacter character) {
        if (character.width == 0) {
            return;
        }
        if (wraps() && !fits(character.width)) {
            newLine();
        }
        m_font.drawWide(m_x, m_y, character.code);
        m_x += character.width + m_font.m_letterSpacing;
    }

private:
    bool wraps() const { return m_width > 0; }
    bool fits(int width) const { return m_x - m_left + width <= m_width; }

    bool isConsumed(uint8_t byte) {
        return m_font.m_parser != nullptr && m_font.m_parser->ConsumeByte(byte, &m_font);
    }

    int widthOf(std::string_view word) const {
        const auto letters = std::count_if(word.begin(), word.end(),
                                           [this](uint8_t byte) { return m_font.takesRoom(byte); });
        return static_cast<int>(letters) * m_font.asciiAdvance() - m_font.m_letterSpacing;
    }

    CGxBFont& m_font;
    int m_left;
    int m_width;
    int m_x;
    int m_y;
};

namespace {

std::string_view leadingWord(std::string_view text) {
    const auto end =
        std::find_if(text.begin(), text.end(), [](uint8_t byte) { return !hasAsciiGlyph(byte); });
    return text.substr(0, end - text.begin());
}

}  // namespace

void CGxBFont::DrawText(const char* text, int length, int x, int y, int width,
                        bool dropLeadingBlanks, bool convert) {
    Pen pen(*this, x, y, width);
    std::string_view rest = textBytes(text, length);
    while (!rest.empty() && !pen.isBelowScreen()) {
        const uint8_t byte = rest.front();
        size_t used = 1;
        if (pen.offerToParser(byte)) {
            // The byte was the parser's.
        } else if (byte == '\n') {
            pen.newLine();
        } else if (isLeadByte(byte)) {
            used = 2;
            if (rest.size() < used) {
                return;
            }
            pen.writeWide(decodeWide(byte, rest[1], convert));
        } else if (m_ascii.width == 0) {
            // Without an ASCII part there are no blanks either.
        } else if (hasAsciiGlyph(byte)) {
            const std::string_view word = leadingWord(rest);
            pen.writeWord(word);
            used = word.size();
        } else if (!(dropLeadingBlanks && pen.isAtLineStart())) {
            pen.writeBlank();
        }
        rest.remove_prefix(used);
    }
}
