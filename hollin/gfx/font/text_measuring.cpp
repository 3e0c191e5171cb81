// Measuring is not quite drawing: a character without a glyph still counts one letter spacing, for
// one. Screens are laid out with these figures, so the two are kept apart.
#include <algorithm>

#include "hollin/gfx/font/bitmap_font.h"
#include "hollin/gfx/font/text_bytes.h"

/// Adds up one text. Every advance includes the letter spacing that follows it.
class CGxBFont::Ruler {
public:
    Ruler(const CGxBFont& font, int wrapWidth)
        : m_font(font), m_wrapWidth(wrapWidth), m_line(-font.m_letterSpacing) {}

    void addLetter() {
        m_word += m_font.asciiAdvance();
        if (overflowsWith(m_word) && (m_blanks > 0 || m_line > 0)) {
            breakLine();
        }
    }

    void addWide(int advance) {
        endWord();
        if (advance > 0 && overflowsWith(advance)) {
            breakLine();
        }
        m_line += advance;
    }

    void addLineFeed() {
        endWord();
        breakLine();
    }

    void addBlank(bool dropAtLineStart) {
        endWord();
        if (m_line > 0 || !dropAtLineStart) {
            (m_wrapWidth > 0 ? m_blanks : m_line) += m_font.asciiAdvance();
        }
    }

    /// Blanks at the very end count, wrapped or not, as they do before a line feed.
    int width() const { return std::max(m_widest, m_line + m_blanks + m_word); }

    int height() const {
        return width() > 0 ? m_breaks * m_font.linePitch() + m_font.m_fontHeight : 0;
    }

private:
    bool overflowsWith(int advance) const {
        return m_wrapWidth > 0 && m_line + m_blanks + advance > m_wrapWidth;
    }

    void endWord() {
        m_line += m_blanks + m_word;
        m_blanks = 0;
        m_word = 0;
    }

    /// The word in hand goes on to the new line.
    void breakLine() {
        m_widest = std::max(m_widest, m_line);
        ++m_breaks;
        m_line = -m_font.m_letterSpacing;
        m_blanks = 0;
    }

    const CGxBFont& m_font;
    int m_wrapWidth;
    int m_line;
    int m_blanks = 0;  ///< Before the word in hand; they vanish if the line breaks there.
    int m_word = 0;
    int m_widest = 0;
    int m_breaks = 0;
};

int CGxBFont::CalcDrawSize(const char* text, int length, int* outWidth, int* outHeight, int width,
                           bool dropLeadingBlanks, bool convert) const {
    Ruler ruler(*this, width);
    const std::string_view bytes = textBytes(text, length);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t byte = bytes[i];
        if (!takesRoom(byte)) {
            continue;
        }
        if (hasAsciiGlyph(byte)) {
            ruler.addLetter();
        } else if (byte == '\n') {
            ruler.addLineFeed();
        } else if (!isLeadByte(byte)) {
            ruler.addBlank(dropLeadingBlanks);
        } else if (++i < bytes.size()) {
            ruler.addWide(decodeWide(byte, bytes[i], convert).width + m_letterSpacing);
        }
    }
    if (outWidth != nullptr) {
        *outWidth = ruler.width();
    }
    if (outHeight != nullptr) {
        *outHeight = ruler.height();
    }
    return static_cast<int>(bytes.size());
}
