/*
 * Measures and draws text with markup codes, using the font of `CGsGraphics`. `DrawBBF` takes
 * lines from a `MarkupLineBreaker` and either sums up their sizes or passes each to `BBFDrawer`,
 * which cuts it at its codes into runs and gives these to `Draw`. A colour code changes the font
 * itself, so its colour lasts into the runs and lines that follow. The font may be null, and the
 * methods that use it test for that first.
 */
#include "hollin/gamesys/text/markup_text.h"

#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/maths/integer_maths.h"
#include "hollin/gamesys/text/markup_lines.h"

namespace {

constexpr int kMostLines = 65535;

/// How far right of its left edge something `width` wide has the column that `align` refers to.
int anchorOffset(int width, int align) {
    switch (align) {
        case GS_ALIGN_CENTER:
            return width >> 1;
        case GS_ALIGN_RIGHT:
            // The last column of something 100 wide is 99, not 100.
            return width - 1;
        default:
            return 0;
    }
}

/// An exclamation mark within a word is drawn with the text before it, apart from what follows.
bool closesRun(const char* character) {
    return character[0] == kMarkupSign && character[1] != ' ' && character[1] != kMarkupSign;
}

Pixel16 colorOfCode(const char* code) {
    const auto channel = [code](int index) {
        // The channels start at bytes 2, 4 and 6 of the code: "!cFF8000" holds FF, 80 and 00.
        return GsReadHex(code, 2, kMarkupCodeSize + 2 * index, 0);
    };
    return MC_grpGetPixelFromRGB(channel(0), channel(1), channel(2));
}

}  // namespace

CGsStringBBF::CGsStringBBF(bool keepLeadingBlanks)
    : m_font(CGsGraphics::instance().GetFont()), m_keepLeadingBlanks(keepLeadingBlanks) {}

void CGsStringBBF::SetFontColor(uint32_t color) {
    if (m_font != nullptr) {
        m_font->SetColor(color);
    }
}

int CGsStringBBF::GetStrWidth(const char* text, int length, int start) {
    int width = 0;
    if (m_font != nullptr && length != 0) {
        m_font->CalcDrawSize(text + start, length, &width, nullptr, CGxBFont::kNoWrap, false, true);
    }
    return width;
}

void CGsStringBBF::Draw(const char* text, int x, int y, int length, int start, int align,
                        bool /*unused*/) {
    if (align == GS_ALIGN_CENTER) {
        x -= GetStrWidth(text, kAuto, 0) / 2;
    } else if (align == GS_ALIGN_RIGHT) {
        x -= GetStrWidth(text, kAuto, 0);
    }
    if (m_font != nullptr) {
        m_font->DrawText(text + start, length, x, y, CGxBFont::kNoWrap, !m_keepLeadingBlanks, true);
    }
}

int CGsStringBBF::DrawBBF(const char* text, int x, int y, int width, int length, int maxLines,
                          int firstLine, int lineHeight, tagGsBBFDrawInfo* info) {
    if (m_font == nullptr) {
        if (info != nullptr) {
            *info = {};
        }
        return 0;
    }
    // The width has to be settled before the breaker is built, as the line breaks and the anchors
    // below depend on the same value.
    width = width == kAuto ? GetStrWidth(text, kAuto, 0) : width;
    maxLines = maxLines == kAuto ? kMostLines : maxLines;
    lineHeight = lineHeight == kAuto ? m_font->GetFontHeight() + m_font->GetVSpace() : lineHeight;

    MarkupLineBreaker breaker(*this, m_font->GetHSpace(), text, markupWindow(text, length), width);
    int lines = 0;
    int widest = 0;
    int height = 0;
    while (const auto line = breaker.next()) {
        // Lines before `firstLine` still go to `BBFDrawer`, undrawn, so that their colour codes
        // take effect; they add no height.
        const bool shown = lines >= firstLine;
        // With `info` the call only measures: it draws nothing and leaves the font's colour alone.
        if (info == nullptr) {
            const char* end = text + line->end;
            // Leading blanks are not drawn, among them the one at which the line before was
            // broken. A leading "!N" stays, and `BBFDrawer` passes over it.
            const char* start =
                std::find_if(text + line->start, end, [](char byte) { return byte != ' '; });
            BBFDrawer(start, x + anchorOffset(width, line->align), y + height, line->width,
                      static_cast<int>(end - start), line->align, shown);
        }
        height += shown ? lineHeight : 0;
        widest = std::max(widest, line->width);
        if (++lines - firstLine >= maxLines) {
            break;
        }
    }
    // The font's line spacing comes off once, because an automatic line height includes it below
    // the last line as well.
    if (info != nullptr) {
        *info = {lines, breaker.consumed(), widest, height - m_font->GetVSpace()};
    }
    return lines;
}

void CGsStringBBF::BBFDrawer(const char* text, int x, int y, int lineWidth, int length, int align,
                             bool draw) {
    if (m_font == nullptr) {
        return;
    }
    int penX = x - anchorOffset(lineWidth, align);
    int position = 0;
    int runLength = 0;  // The visible bytes just before `position` that are still to be drawn.
    const auto finishRun = [&] {
        if (draw && runLength > 0) {
            Draw(text, penX, y, runLength, position - runLength, GS_ALIGN_LEFT, false);
            // The letter gap is added by hand, since the next run is drawn by a separate call.
            penX += GetStrWidth(text, runLength, position - runLength) + m_font->GetHSpace();
        }
        runLength = 0;
    };

    for (length = markupWindow(text, length); position < length;) {
        const char* bytes = text + position;
        const MarkupToken token = markupTokenAt(text, position, length);
        if (token.kind == MarkupToken::CHARACTER) {
            runLength += token.size;
            position += token.size;
            if (closesRun(bytes)) {
                finishRun();
            }
            continue;
        }
        // The run must be finished before the position passes the code, because its start is found
        // by counting back from `position`.
        finishRun();
        position += token.size;
        if (token.kind == MarkupToken::COLOR) {
            SetFontColor(colorOfCode(bytes));
        }
    }
    // Text after the last code has nothing behind it that would have drawn it.
    finishRun();
}

int CGsStringBBF::bbf_strlen(const char* text) {
    const int length = markupWindow(text, kAuto);
    int visibleBytes = 0;
    for (int position = 0; position < length;) {
        const MarkupToken token = markupTokenAt(text, position, length);
        // Codes count for nothing and a two-byte character counts 2, so "!CGo!N" gives 2.
        visibleBytes += token.kind == MarkupToken::CHARACTER ? token.size : 0;
        position += token.size;
    }
    return visibleBytes;
}
