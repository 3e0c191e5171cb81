// The toolkit's texts. Without a font they draw nothing.
#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/text/markup_text.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

enum class Placing {
    Centre,
    NumberCentre,  ///< An odd width leaves the spare pixel on the other side.
    Right,
};

struct TextSize {
    int w = 0;
    int h = 0;
};

/// Widens the letter spacing for as long as it lives.
class ExtraSpacing {
public:
    // The normal spacing is read before it is changed, so the destructor can put it back on every
    // way out of the scope. Objects that overlap must end in reverse order, as locals do.
    ExtraSpacing(CGxBFont& font, int pixels) : m_font(font), m_normal(font.GetHSpace()) {
        font.SetHSpace(m_normal + pixels);
    }
    ExtraSpacing(const ExtraSpacing&) = delete;
    ExtraSpacing& operator=(const ExtraSpacing&) = delete;
    ~ExtraSpacing() { m_font.SetHSpace(m_normal); }

private:
    CGxBFont& m_font;
    int m_normal = 0;
};

/// How often a text is drawn again, each time a pixel further left.
enum Weight : int { PLAIN = 0, BOLD = 1 };

CGxBFont* menuFont() {
    return CGsGraphics::instance().GetFont();
}

TextSize sizeOf(const CGxBFont& font, const char* text) {
    TextSize size;
    font.CalcDrawSize(text, CGxBFont::kWholeText, &size.w, &size.h, CGxBFont::kNoWrap, true, true);
    return size;
}

/// The corner of a text, on the screen.
TGXPOINT place(TextSize size, TGXRECT rect, Placing placing, Weight weight) {
    // A text as wide as the rectangle or wider starts at its left edge when centred, so its
    // beginning stays in view. With the centre at 50, a text 31 wide starts at 34 for `Centre` and
    // at 35 for `NumberCentre`.
    const TGXRECT area = toScreen(rect);
    const TGXPOINT centre = centreOf(area);
    const int y = centre.y - size.h / 2;
    if (placing == Placing::Right) {
        // In an area from 0 to 100, a text 30 wide starts at 69 when plain and at 68 when bold.
        return makePoint(area.x + area.w - size.w - 1 - weight, y);
    }
    const int half = (placing == Placing::Centre ? size.w + 1 : size.w) / 2;
    return makePoint(size.w < area.w ? centre.x - half : area.x, y);
}

void drawWord(const char* text, TGXRECT rect, uint32_t colour, Placing placing, Weight weight) {
    CGxBFont* font = menuFont();
    if (!font || !text) {
        return;
    }
    // Set before the text is measured, so that the size includes the wider spacing. A bold text
    // gets one more pixel between letters, which makes room for its second pass; a plain one gets
    // none.
    const ExtraSpacing spacing(*font, weight);
    const TGXPOINT corner = place(sizeOf(*font, text), rect, placing, weight);
    font->SetColor(colour);
    // A plain text is drawn once, and a bold one again a pixel further left.
    for (int pass = 0; pass <= weight; ++pass) {
        font->DrawText(text, CGxBFont::kWholeText, corner.x - pass, corner.y, rect.w, true, true);
    }
}

std::string numberText(int number, const char* suffix) {
    return std::to_string(number) + (suffix ? suffix : "");
}

void drawMarkupOnScreen(const char* markup, int x, int y, int width, uint32_t colour) {
    CGxBFont* font = menuFont();
    if (font && markup) {
        font->SetColor(colour);
        CGsGraphics::instance().DrawTextBBF(markup, x, y, width);
    }
}

/// The font would take an empty clip for none at all.
template <class Draw>
void drawClipped(TGXRECT clip, Draw draw) {
    CGxBFont* font = menuFont();
    if (font && clip.w > 0 && clip.h > 0) {
        const TGXRECT area = toScreen(clip);
        font->SetClipRect(&area);
        draw(*font);
        font->SetClipRect(nullptr);
    }
}

}  // namespace

void CScMenuUtility::DrawWordCenter(const char* text, TGXRECT rect, uint32_t colour) {
    drawWord(text, rect, colour, Placing::Centre, PLAIN);
}

void CScMenuUtility::DrawWordCenter(int number, TGXRECT rect, uint32_t colour, const char* suffix) {
    // The temporary string lives until the call has returned, so the pointer holds for the whole
    // drawing.
    drawWord(numberText(number, suffix).c_str(), rect, colour, Placing::NumberCentre, PLAIN);
}

void CScMenuUtility::DrawWordRight(const char* text, TGXRECT rect, uint32_t colour) {
    drawWord(text, rect, colour, Placing::Right, PLAIN);
}

void CScMenuUtility::DrawWordRight(int number, TGXRECT rect, uint32_t colour, const char* suffix) {
    DrawWordRight(numberText(number, suffix).c_str(), rect, colour);
}

void CScMenuUtility::DrawBoldWordCenter(const char* text, TGXRECT rect, uint32_t colour) {
    drawWord(text, rect, colour, Placing::Centre, BOLD);
}

void CScMenuUtility::DrawBoldWordRight(const char* text, TGXRECT rect, uint32_t colour) {
    drawWord(text, rect, colour, Placing::Right, BOLD);
}

void CScMenuUtility::DrawBoldWordRight(int number, TGXRECT rect, uint32_t colour,
                                       const char* suffix) {
    DrawBoldWordRight(numberText(number, suffix).c_str(), rect, colour);
}

void CScMenuUtility::DrawBoldWordCenterBBF(const char* markup, TGXRECT rect, uint32_t colour) {
    CGxBFont* font = menuFont();
    if (!font || !markup) {
        return;
    }
    // Measured with the same width that the drawing below passes on, so that both break lines
    // alike and the height used for centring fits.
    const tagGsBBFDrawInfo size = measureMarkup(markup, rect.w);
    const TGXPOINT corner = place({size.widest, size.height}, rect, Placing::Centre, BOLD);
    const ExtraSpacing spacing(*font, BOLD);
    for (int pass = 0; pass <= BOLD; ++pass) {
        drawMarkupOnScreen(markup, corner.x - pass, corner.y, rect.w, colour);
    }
}

tagGsBBFDrawInfo CScMenuUtility::measureMarkup(const char* markup, int width) {
    constexpr int kAuto = CGsStringBBF::kAuto;
    tagGsBBFDrawInfo info;
    // `DrawBBF` itself reports the size through `info`; the position 0, 0 has no bearing on where
    // the text is drawn later.
    CGsStringBBF(true).DrawBBF(markup, 0, 0, width, kAuto, kAuto, 0, kAuto, &info);
    return info;
}

void CScMenuUtility::drawMarkup(const char* markup, TGXRECT rect, uint32_t colour) {
    const TGXRECT area = toScreen(rect);
    drawMarkupOnScreen(markup, area.x, area.y, area.w, colour);
}

void CScMenuUtility::DrawMovingWord(const char* text, TGXRECT rect, uint32_t colour, int period) {
    constexpr int kMargin = 5;
    constexpr int kLongestPeriod = 35;
    CGxBFont* font = menuFont();
    if (!font || !text) {
        return;
    }
    const TextSize size = sizeOf(*font, text);
    // A text that fits with more than five pixels to spare stands still, one pixel right of the
    // centre. Any other text runs through the rectangle from right to left.
    if (size.w < rect.w - kMargin) {
        DrawWordCenter(text, movedBy(rect, 1, 0), colour);
        return;
    }
    // The number of steps in one run. Without a given period it is the text's width, at most 35;
    // the lower bound of 1 keeps the remainder and the division below from dividing by 0.
    const int ticks =
        std::max(period == kPeriodByWidth ? std::min(size.w, kLongestPeriod) : period, 1);
    const int phase = CScProtocol::instance().m_selectionAnimation % ticks;
    const TGXRECT area = toScreen(rect);
    // `DrawClipRectWord` takes no colour and draws in the font's current one, so it has to be set
    // first.
    font->SetColor(colour);
    // The way is the text's width plus the area's. With a text of 140 in an area of 100 and 35
    // ticks, the text starts at the right edge, is 6 pixels further left at phase 1 and 233 at
    // phase 34, and then begins again.
    DrawClipRectWord(rect, area.x + area.w - phase * (size.w + area.w) / ticks,
                     area.y + (area.h + 1) / 2 - size.h / 2, text);
}

void CScMenuUtility::DrawClipRectWord(TGXRECT clip, int x, int y, const char* text) {
    // Only the clip is converted to the screen, by `drawClipped`; `x` and `y` must already be
    // screen coordinates. A null text is drawn as an empty one.
    drawClipped(clip, [=](CGxBFont& font) {
        font.DrawText(text ? text : "", CGxBFont::kWholeText, x, y, CGxBFont::kNoWrap, true, true);
    });
}

void CScMenuUtility::DrawClipRectWordBBF(TGXRECT clip, int x, int y, const char* markup) {
    // Lines are broken at the clip's width, and black is the starting colour. A null markup is
    // caught in `drawMarkupOnScreen`.
    drawClipped(clip, [=](CGxBFont&) { drawMarkupOnScreen(markup, x, y, clip.w, kPixelBlack); });
}
