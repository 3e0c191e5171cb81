// How markup text falls into codes and characters, and those into lines.
#pragma once

#include <optional>

#include "hollin/gamesys/text/markup_text.h"

struct MarkupToken {
    enum Kind { CHARACTER, LINE_BREAK, ALIGNMENT, COLOR, CUT_COLOR };

    Kind kind = CHARACTER;
    int size = 0;                       ///< In bytes.
    EnumGsAlign align = GS_ALIGN_LEFT;  ///< Of an alignment code.
};

inline constexpr char kMarkupSign = '!';
inline constexpr int kMarkupCodeSize = 2;
inline constexpr int kMarkupColorDigits = 6;

/// The bytes of `text` that a call with this `length` covers: never more than there are.
int markupWindow(const char* text, int length);
/// The token at `position`, which lies in a window of `length` bytes. A colour or a character may
/// reach beyond the window, but never beyond the terminator.
MarkupToken markupTokenAt(const char* text, int position, int length);

struct MarkupLine {
    int start = 0;  ///< The blank or the "!N" that ended the line before is this one's first byte.
    int end = 0;
    int width = 0;  ///< In pixels, with that blank.
    EnumGsAlign align = GS_ALIGN_LEFT;
};

class MarkupLineBreaker {
public:
    MarkupLineBreaker(CGsStringBBF& ruler, int letterGap, const char* text, int length,
                      int boxWidth)
        : m_ruler(ruler),
          m_letterGap(letterGap),
          m_text(text),
          m_length(length),
          m_boxWidth(boxWidth) {}

    /// Nothing once the text is used up.
    std::optional<MarkupLine> next();
    int consumed() const { return m_position; }

private:
    std::optional<MarkupLine> takeCharacter(int size);
    MarkupLine takeLineBreak();
    /// Finishes the line before the token in hand, and lets the next one begin with it.
    MarkupLine breakBefore(int size, int advance);
    /// Finishes the line with the token in hand.
    MarkupLine breakAfter(int size, int advance);
    bool nextWordExceeds(int room) const;
    int gapBeforeNext() const { return m_line.width > 0 ? m_letterGap : 0; }
    bool isLast(int size) const { return m_position + size >= m_length; }

    CGsStringBBF& m_ruler;
    int m_letterGap = 0;
    const char* m_text = nullptr;
    int m_length = 0;
    int m_boxWidth = 0;
    int m_position = 0;
    MarkupLine m_line;
};
