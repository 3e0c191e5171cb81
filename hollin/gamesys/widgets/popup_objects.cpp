/*
 * Paints the parts of a popup and handles the keys that overflowing text and number spinners use.
 * Planes and buttons share one painter, which reads the object's style bits and colours at each
 * draw, so they can still be changed after creation. Rectangles are relative to the origin given
 * to Draw. A key handler returns kConsumed for a key it used and otherwise the key itself, which
 * tells the popup to look further.
 */
#include "hollin/gamesys/widgets/popup_objects.h"

#include <algorithm>

#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/maths/integer_maths.h"
#include "hollin/gamesys/text/markup_text.h"
#include "hollin/gfx/font/bitmap_font.h"
#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

constexpr int kButtonCorner = 3;
constexpr int kScrollBarWidth = 5;
constexpr int kNumberTop = 3;
constexpr int kAuto = CGsStringBBF::kAuto;

}  // namespace

void CGsUIPopupObj::drawPlane(int x, int y, int corner, uint32_t fill, bool mayBeRaised) const {
    CGsGraphics& graphics = CGsGraphics::instance();
    const int left = x + m_rect.x;
    const int top = y + m_rect.y;
    const int w = m_rect.w;
    const int h = m_rect.h;
    const bool rounded = (m_style & POPUP_STYLE_ROUNDED) != 0;
    const bool bordered = (m_style & POPUP_STYLE_BORDER) != 0;
    if (rounded) {
        graphics.DrawFillRoundRect(left, top, w, h, corner, fill);
    } else {
        graphics.DrawFillRect(left, top, w, h, fill);
    }
    // The frame goes one pixel outside the rectangle: a plane at (10, 10) of 40 by 15 is framed
    // from (9, 9) with 42 by 17.
    if (bordered && rounded) {
        graphics.DrawRoundRect(left - 1, top - 1, w + 2, h + 2, corner, m_lineColor);
        for (const int column : {left, left + w}) {
            graphics.PutPixel(column, top, m_lineColor);
            graphics.PutPixel(column, top + h, m_lineColor);
        }
    } else if (bordered) {
        graphics.DrawRect(left - 1, top - 1, w + 2, h + 2, m_lineColor);
    }
    // Either bit brings the shade, but it is raised only with POPUP_STYLE_RAISED and the caller's
    // consent. A text plane passes false, so the style that lifts a button does not lift it.
    if ((m_style & (POPUP_STYLE_RAISED | POPUP_STYLE_BEVEL)) != 0) {
        graphics.DrawOutLineShade(left, top, w, h, fill, rounded,
                                  mayBeRaised && (m_style & POPUP_STYLE_RAISED) != 0);
    }
}

void CGsUIPopupButton::Draw(int x, int y, int /*corner*/) {
    drawPlane(x, y, kButtonCorner, m_fillColor, true);
}

void CGsUIPopupButton::DrawSelect(int x, int y) const {
    drawPlane(x, y, kButtonCorner, MC_grpGetPixelFromRGB(8, 170, 255), true);
}

// The size comes as arguments because m_rect is filled in only after construction. Without a font,
// or with either size unbounded, no scroller is made.
CGsUIPopupText::CGsUIPopupText(const char* text, int width, int height)
    : m_text(text != nullptr ? text : "") {
    const CGxBFont* font = CGsGraphics::instance().GetFont();
    if (font == nullptr || width == kUnbounded || height == kUnbounded) {
        return;
    }
    tagGsBBFDrawInfo layout;
    CGsStringBBF(true).DrawBBF(m_text.c_str(), 0, 0, width, kAuto, kAuto, 0, kAuto, &layout);
    if (layout.height > height) {
        m_lines = layout.lines;
        // Whole lines that fit, but at least one: a height of 50 with a font of 12 and a gap of 2
        // shows 50 / 14 = 3. The inner max prevents a division by zero.
        m_visibleLines =
            std::max(height / std::max(font->GetFontHeight() + font->GetVSpace(), 1), 1);
        m_scroller = std::make_unique<CGsKeymap>();
        m_scroller->MountKey(1, std::max(m_lines - m_visibleLines, 0) + 1, KEYPAD_DIRECTIONS, 0);
    }
}

void CGsUIPopupText::Draw(int x, int y, int /*corner*/) {
    CGsGraphics& graphics = CGsGraphics::instance();
    const int left = x + m_rect.x;
    const int top = y + m_rect.y;
    if (graphics.GetFont() != nullptr) {
        // The colour is kept in the shared font, where other objects change it too, so it is set
        // again at each draw.
        graphics.GetFont()->SetColor(m_lineColor);
    }
    if (!m_scroller) {
        graphics.DrawTextBBF(m_text.c_str(), left, top, m_rect.w);
        return;
    }
    graphics.DrawTextBBF(m_text.c_str(), left, top, m_rect.w, kAuto, m_visibleLines,
                         m_scroller->m_row);
    graphics.DrawScrollBar(left + m_rect.w, top, kScrollBarWidth, m_rect.h - kScrollBarWidth,
                           m_lines, m_scroller->m_row, m_visibleLines,
                           MC_grpGetPixelFromRGB(255, 127, 0), m_lineColor);
}

int CGsUIPopupText::KeyPressed(int key) {
    const int meant = m_scroller ? m_scroller->KeyPressed(key) : MC_KEY_NONE;
    return meant == MC_KEY_UP || meant == MC_KEY_DOWN ? kConsumed : key;
}

CGsUIPopupCount::CGsUIPopupCount(int value, int maximum)
    : m_value(std::max(value, 1)), m_maximum(std::max(maximum, 1)) {}

int CGsUIPopupCount::KeyPressed(int key) {
    if (key == MC_KEY_UP || key == '2') {
        // The steps wrap: with a maximum of 5, up from 5 gives 1 and down from 1 gives 5.
        m_value = m_value >= m_maximum ? 1 : m_value + 1;
    } else if (key == MC_KEY_DOWN || key == '8') {
        m_value = m_value <= 1 ? m_maximum : m_value - 1;
    } else {
        return key;
    }
    return kConsumed;
}

void CGsUIPopupCount::Draw(int x, int y, int /*corner*/) {
    char text[32] = {};
    // The field is as wide as the maximum, so the number keeps its width while stepping: with a
    // maximum of 50, 7 shows as 07.
    MC_knlSprintk(text, "!C!c8FFF00 %0*d  ;", GsLog(m_maximum, 10) + 1, m_value);
    CGsGraphics& graphics = CGsGraphics::instance();
    const int width = m_rect.w + 10;
    graphics.DrawFillRect(x + m_rect.x, y + m_rect.y, width, m_rect.h, kPixelBlack);
    graphics.DrawTextBBF(text, x + m_rect.x, y + m_rect.y + kNumberTop, width);
}

void CGsUIPopupEdit::Draw(int x, int y, int /*corner*/) {
    char text[128] = {};
    // The formatted text and its closing zero must fit the 128 bytes.
    MC_knlSprintk(text, m_format.c_str(), m_value);
    CGsGraphics& graphics = CGsGraphics::instance();
    if (graphics.GetFont() != nullptr) {
        graphics.GetFont()->SetColor(kPixelWhite);
    }
    graphics.DrawTextBBF(text, x + m_rect.x, y + m_rect.y + kNumberTop, m_rect.w);
}

void CGsUIPopupAni::Draw(int x, int y, int corner) {
    PopupSprite::Draw(x, y, corner);
    if (m_sprite != nullptr) {
        m_sprite->DoPlay();
        m_sprite->Play(true);
    }
}
