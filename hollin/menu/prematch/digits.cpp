// Numbers drawn with pictures of digits.
#include <algorithm>

#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace FontArt;

// The pictures of the digits have to lie one after another from `zero`, because a digit is drawn
// by adding its value to that frame. `width` is the step from one digit to the next, not a
// measured picture size.
struct DigitFrames {
    eResHandle package = RES_PZX_RACE_FONT;
    int zero = 0;
    int width = 0;
};

/// By `NumberStyle`.
constexpr std::array<DigitFrames, 5> kStyles = {{
    {RES_PZX_RACE_FONT, DIGITS_DARK, 7},
    {RES_PZX_RACE_FONT, DIGITS_WHITE, 7},
    {RES_PZX_RACE_MAIN, FigureArt::DIGITS_FORMATION, 8},
    {RES_PZX_RACE_FONT, DIGITS_RED, 7},
    {RES_PZX_RACE_FONT, DIGITS_GREEN, 7},
}};

/// By `DigitSet`.
constexpr std::array<int, 8> kSets = {DIGITS_SKY,   DIGITS_GOLD, DIGITS_RED,    DIGITS_GREEN,
                                      DIGITS_WHITE, DIGITS_DARK, DIGITS_ORANGE, DIGITS_LARGE};

/// An unknown number stands for the first row.
template <class Table>
auto rowOf(const Table& table, int number) {
    // The cast turns a negative number into a huge one, so one comparison guards both ends: with
    // the five styles, -1 and 5 both give row 0.
    return table[static_cast<size_t>(number) < table.size() ? number : 0];
}

// A negative value becomes 0, so the text has at least one character and no minus sign, which the
// subtraction of '0' would turn into a wrong frame.
std::string digitsOf(int value) {
    return std::to_string(std::max(value, 0));
}

/// Each in a cell that is a digit's width left of the next.
void drawDigitsUpTo(TGXRECT lastCell, const DigitFrames& frames, std::string_view digits) {
    TGXRECT cell = lastCell;
    // Goes from the units leftwards, so the caller fixes the right end and a longer number grows
    // to the left.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        CScMenuUtility::DrawBoundFrame(cell, frames.zero + *digit - '0', frames.package);
        cell = movedBy(cell, -frames.width, 0);
    }
}

// Both digits are drawn whatever the value: 7 gives 07 and 123 gives 23. The value must not be
// negative, since its remainder would then point before the picture of zero.
void drawTwoLargeDigits(TGXRECT rect, int value) {
    constexpr int kWidth = 12;
    const MenuSprites font(RES_PZX_RACE_FONT);
    font.drawImage(DIGITS_LARGE + value / 10 % 10, rect.x, rect.y);
    font.drawImage(DIGITS_LARGE + value % 10, rect.x + kWidth, rect.y);
}

/// Where something of `size` starts when it is centred in `room`; never before the room does.
int centredIn(int room, int size) {
    // Each half is rounded down by itself: room 20 and size 7 give 10 - 3 = 7. With size 30 the
    // result would be -5, so it becomes 0 and the excess hangs over the far end.
    return std::max(room / 2 - size / 2, 0);
}

}  // namespace

void CScCommonUI::DrawNumber(TGXRECT rect, int style, int value) {
    constexpr size_t kCells = 3;
    if (style == NUMBER_STYLE_LARGE) {
        drawTwoLargeDigits(rect, std::max(value, 0));
        return;
    }
    const DigitFrames frames = rowOf(kStyles, style);
    const std::string digits = digitsOf(value);
    // Keeps the last three digits, so 1234 is drawn as 234; the smaller of the two lengths stops
    // the start of a short number from wrapping below zero. The units go one cell to the right of
    // the box's start, less a pixel, which leaves the tens near that start.
    drawDigitsUpTo(movedBy(rect, frames.width - 1, 1), frames,
                   digits.substr(digits.size() - std::min(digits.size(), kCells)));
}

void CScCommonUI::DrawImgNumberCenter(TGXRECT rect, int style, int value) {
    const DigitFrames frames = rowOf(kStyles, style);
    const std::string digits = digitsOf(value);
    // Three digits of width 7 take 21 pixels, and 21 / 2 = 10 puts the right end 11 past the
    // centre. The last cell then starts at +4 and the first at -10.
    const int right = centreOf(rect).x + 1 + static_cast<int>(digits.size()) * frames.width / 2;
    drawDigitsUpTo(makeRect(right - frames.width, rect.y, frames.width, rect.h), frames, digits);
}

void CScCommonUI::DrawNumberPerfectCenter(TGXRECT rect, int set, int value) {
    const MenuSprites font(RES_PZX_RACE_FONT);
    const int zero = rowOf(kSets, set);
    // The picture of zero sets the cell for the whole number, so the step stays even where other
    // digits are narrower.
    const TGXRECT cell = font.imageRect(zero);
    const std::string digits = digitsOf(value);
    int x = rect.x + centredIn(rect.w, static_cast<int>(digits.size()) * cell.w);
    const int y = rect.y + centredIn(rect.h, cell.h);
    for (const char digit : digits) {
        const int image = zero + digit - '0';
        const TGXRECT size = font.imageRect(image);
        font.drawImage(image, x + centredIn(cell.w, size.w), y + centredIn(cell.h, size.h));
        x += cell.w;
    }
}

void CScCommonUI::DrawYearNumber(int year, int level, int dy) {
    constexpr int kIndent = 80;
    const MenuLayout layout(RES_PZX_MYL_EVENT_BASE, HubArt::FRAME_YEAR_PLACES);
    const auto drawDigit = [&](int digit, int box) {
        const TGXRECT place = layout.box(box);
        MenuSprites(RES_PZX_RACE_FONT)
            .drawOnScreen(DIGITS_YEAR + digit, place.x + kIndent, place.y + dy,
                          level == kOpaqueYear ? DRAWOP_COPY : DRAWOP_BLEND, level);
    };
    // Keeps the last two digits of the year: 2012 fills both boxes, while 2005 and 5 fill just the
    // one for units.
    year = std::max(year, 0) % 100;
    if (year >= 10) {
        drawDigit(year / 10, HubArt::BOX_YEAR_TENS);
    }
    drawDigit(year % 10, HubArt::BOX_YEAR_UNITS);
}
