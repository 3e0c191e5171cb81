/*
 * Draws the effects of selecting and opening a box and the bar of a gauge, and measures a line of
 * text. The drawing functions paint one still frame from their arguments and keep no state, so the
 * caller advances an animation. The last two steps of an opening popup reuse the two selection
 * drawings.
 */
#include "hollin/gamesys/widgets/decorations.h"

#include <algorithm>

#include "hollin/gfx/font/bitmap_font.h"

void GsUIDrawSelectExpend(CGsGraphics& graphics, int x, int y, int w, int h, uint32_t color) {
    int ring = 0;
    // Each ring lies one pixel further out and is shorter: for w = 100 the rows run from 4 to 96,
    // 12 to 88 and 26 to 74, which makes the glow look rounded.
    for (const int insetPercent : {4, 12, 26}) {
        const int dx = w * insetPercent / 100;
        const int dy = h * insetPercent / 100;
        for (const int row : {y - ring - 1, y + h + ring}) {
            graphics.DrawLine(x + dx, row, x + w - dx, row, color);
        }
        for (const int column : {x - ring - 1, x + w + ring}) {
            graphics.DrawLine(column, y + dy, column, y + h - dy, color);
        }
        ++ring;
    }
    graphics.DrawFillRect(x, y, w, h, color);
}

void GsUIDrawSelectReduce(CGsGraphics& graphics, int x, int y, int w, int h, uint32_t color) {
    // The corner pixels stay free. For w = 80 the dashes on a row cover 1 to 10 and 70 to 79.
    for (const int row : {y, y + h}) {
        graphics.DrawLine(x + 1, row, x + w / 8, row, color);
        graphics.DrawLine(x + w - w / 8, row, x + w - 1, row, color);
    }
    for (const int column : {x, x + w}) {
        graphics.DrawLine(column, y + 1, column, y + h / 8, color);
        graphics.DrawLine(column, y + h - h / 8, column, y + h - 1, color);
    }
    graphics.DrawFillRect(x + 1, y + 1, w - 1, h - 1, color);
}

void GsUIDrawCreatePopup(CGsGraphics& graphics, int x, int y, int w, int h, uint32_t color,
                         int step) {
    const int middle = y + h / 2;
    // Mirrors a row about the middle. At distance 0 both calls draw the same row.
    const auto lines = [&](int fromMiddle, int left, int right) {
        graphics.DrawLine(x + left, middle - fromMiddle, x + right, middle - fromMiddle, color);
        graphics.DrawLine(x + left, middle + fromMiddle, x + right, middle + fromMiddle, color);
    };
    switch (step) {
        case 0:
            lines(0, w / 4, w - w / 4);
            lines(1, w / 4 + w / 8, w - w / 4 - w / 8);
            break;
        case 1:
            lines(0, w / 16, w - w / 16);
            lines(1, w / 8, w - w / 8);
            lines(2, w / 2 - w / 4, w / 2 + w / 4);
            break;
        case 2:
            // Steps 2 and 3 keep the width and grow in height: for h = 80, first 20 rows about the
            // middle, then 60.
            graphics.DrawFillRect(x + w / 16, middle - h / 8, w - w / 8, h / 4, color);
            break;
        case 3:
            graphics.DrawFillRect(x + w / 16, y + h / 8, w - w / 8, h - h / 4, color);
            break;
        case 4:
            GsUIDrawSelectExpend(graphics, x, y, w, h, color);
            break;
        case 5:
            GsUIDrawSelectReduce(graphics, x, y, w, h, color);
            break;
        default:
            break;
    }
}

void GsUIDrawGraphGage(int x, int y, int w, int h, uint32_t color, int percent, bool cutCorners,
                       bool fromRight) {
    // Clears the two lowest bits of each RGB565 channel, so that the shift quarters them
    // separately: 0xFFFF becomes 0x39E7.
    constexpr uint32_t kQuarterMask = 0xE79C;
    if (h < 2 || w < 2) {
        return;
    }
    CGsGraphics& graphics = CGsGraphics::instance();
    graphics.DrawOutLineShade(x, y, w, h, color, cutCorners, true);
    graphics.DrawFillRect(x + 1, y + 1, w - 1, h - 1, (color & kQuarterMask) >> 2);
    // For w = 50, 100 percent gives 49, just the width of the dark background, and 50 percent
    // gives 24. At 1 percent the result is -1 and no bar is drawn.
    const int bar = w * std::clamp(percent, 0, 100) / 100 - 1;
    if (bar > 0) {
        graphics.DrawFillRect(fromRight ? x + w - bar : x + 1, y + 1, bar, h - 1, color);
    }
}

TGXRECT measureText(const CGxBFont& font, const char* text) {
    int width = 0;
    int height = 0;
    font.CalcDrawSize(text, CGxBFont::kWholeText, &width, &height, CGxBFont::kNoWrap, true, true);
    return makeRect(0, 0, width, height);
}
