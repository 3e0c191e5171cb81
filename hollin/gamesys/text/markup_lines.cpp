/*
 * Splits markup text into codes and characters, and gathers these into lines that break at blanks,
 * at "!N" or at the end of the text. `next` reads one token at a time and returns as soon as a
 * line is finished. The position and the line in hand are kept between calls, so a caller can stop
 * early and ask `consumed` how far the text was used.
 */
#include "hollin/gamesys/text/markup_lines.h"

#include <cstring>
#include <utility>

#include "hollin/gamesys/text/characters.h"

int markupWindow(const char* text, int length) {
    if (text == nullptr || length < CGsStringBBF::kAuto) {
        return 0;
    }
    return static_cast<int>(length == CGsStringBBF::kAuto ? std::strlen(text)
                                                          : strnlen(text, length));
}

MarkupToken markupTokenAt(const char* text, int position, int length) {
    const char* bytes = text + position;
    if (bytes[0] == kMarkupSign && position + 1 < length) {
        switch (bytes[1]) {
            case 'L':
                return {MarkupToken::ALIGNMENT, kMarkupCodeSize, GS_ALIGN_LEFT};
            case 'C':
                return {MarkupToken::ALIGNMENT, kMarkupCodeSize, GS_ALIGN_CENTER};
            case 'R':
                return {MarkupToken::ALIGNMENT, kMarkupCodeSize, GS_ALIGN_RIGHT};
            case 'N':
                return {MarkupToken::LINE_BREAK, kMarkupCodeSize};
            case 'c': {
                // Counts the bytes before the terminator, up to six, without testing that they are
                // hexadecimal. "!c12" at the end of a text is thus a cut colour of 2 + 2 = 4
                // bytes.
                const int digits = markupWindow(bytes + kMarkupCodeSize, kMarkupColorDigits);
                return {digits == kMarkupColorDigits ? MarkupToken::COLOR : MarkupToken::CUT_COLOR,
                        kMarkupCodeSize + digits};
            }
            default:
                break;
        }
    }
    // An exclamation mark with no known letter after it, or at the end of the window, is an
    // ordinary character.
    return {MarkupToken::CHARACTER, characterSize(bytes)};
}

std::optional<MarkupLine> MarkupLineBreaker::next() {
    while (m_position < m_length) {
        const MarkupToken token = markupTokenAt(m_text, m_position, m_length);
        if (token.kind == MarkupToken::LINE_BREAK) {
            return takeLineBreak();
        }
        if (token.kind == MarkupToken::CHARACTER) {
            if (const auto line = takeCharacter(token.size)) {
                return line;
            }
            continue;
        }
        if (token.kind == MarkupToken::ALIGNMENT) {
            m_line.align = token.align;
        }
        // A code that ends the text must finish the line here, since the loop would otherwise stop
        // without handing it out.
        if (isLast(token.size)) {
            return breakAfter(token.size, 0);
        }
        m_position += token.size;
    }
    return std::nullopt;
}

MarkupLine MarkupLineBreaker::takeLineBreak() {
    const int advance = gapBeforeNext();
    // A break at the very end opens no further line: "a!N" gives one line, not two.
    if (isLast(kMarkupCodeSize) && m_line.width + advance <= m_boxWidth) {
        return breakAfter(kMarkupCodeSize, advance);
    }
    return breakBefore(kMarkupCodeSize, advance);
}

std::optional<MarkupLine> MarkupLineBreaker::takeCharacter(int size) {
    const int advance = m_ruler.GetStrWidth(m_text, size, m_position) + gapBeforeNext();
    const int room = m_boxWidth - m_line.width - advance;
    const bool isBlank = m_text[m_position] == ' ';

    // A character inside a word may overflow, for only a blank or the end of the text is a place
    // to break. `breakBefore(0, 0)` does not move the position, so the next call meets the same
    // character on an empty line, where it stays; this keeps the loop from running forever.
    if (room < 0 && (isBlank || isLast(size))) {
        // What does not fit an empty line will fit none, and a word that overflows stays whole.
        const bool stays = m_line.width == 0 || (!isBlank && m_line.width > m_boxWidth);
        return stays ? breakAfter(size, advance) : breakBefore(0, 0);
    }
    if (isLast(size)) {
        return breakAfter(size, advance);
    }
    // Looks ahead at a blank, so that a word is not split. With a box of 60, characters 10 wide
    // and no gap, "ab cdef" has 60 - 20 - 10 = 30 left after the blank; "cdef" needs 40, so the
    // line ends after "ab". A blank at the start of the text does not break, which would yield an
    // empty line.
    if (isBlank && m_position > 0 && nextWordExceeds(room)) {
        return breakBefore(size, advance);
    }
    m_line.width += advance;
    m_position += size;
    return std::nullopt;
}

MarkupLine MarkupLineBreaker::breakBefore(int size, int advance) {
    m_line.end = m_position;
    m_position += size;
    // The next line starts at the token even when `m_position` is already past it, and it inherits
    // the alignment.
    return std::exchange(m_line, {m_line.end, m_line.end, advance, m_line.align});
}

MarkupLine MarkupLineBreaker::breakAfter(int size, int advance) {
    m_line.width += advance;
    // With the position moved first, `breakBefore` sets the line's end behind the token.
    m_position += size;
    return breakBefore(0, 0);
}

bool MarkupLineBreaker::nextWordExceeds(int room) const {
    const int start = m_position + 1;
    int end = start;
    int visibleBytes = 0;
    while (end < m_length && m_text[end] != ' ') {
        const MarkupToken token = markupTokenAt(m_text, end, m_length);
        if (token.kind == MarkupToken::LINE_BREAK) {
            break;
        }
        visibleBytes += token.kind == MarkupToken::CHARACTER ? token.size : 0;
        end += token.size;
    }
    // Codes within the word shorten what is measured, but are not cut out of it.
    const int width = m_ruler.GetStrWidth(m_text, visibleBytes, start);
    return width + (end >= m_length ? m_letterGap : 0) > room;
}
