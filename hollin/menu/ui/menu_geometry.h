// The menus place everything relative to one point near the middle of the screen.
#pragma once

#include "hollin/platform/runtime/geometry.h"

int menuWidth();
/// The screen's height less twice its reserved rows, which is what the menus centre on.
int menuHeight();
TGXPOINT menuCentre();

/// From a centre-relative rectangle.
TGXRECT toScreen(TGXRECT rect);

constexpr TGXRECT movedBy(TGXRECT rect, int dx, int dy) {
    return makeRect(rect.x + dx, rect.y + dy, rect.w, rect.h);
}

/// By that much on each of the two sides.
constexpr TGXRECT grownBy(TGXRECT rect, int dx, int dy) {
    return makeRect(rect.x - dx, rect.y - dy, rect.w + 2 * dx, rect.h + 2 * dy);
}

constexpr TGXPOINT centreOf(TGXRECT rect) {
    return makePoint(rect.x + rect.w / 2, rect.y + rect.h / 2);
}
