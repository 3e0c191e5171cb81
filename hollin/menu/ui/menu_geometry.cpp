/*
 * Works out the menus' size and centre from the screen buffers at each call: 400 by 240 pixels
 * without reserved rows put the centre at (200, 115).
 */
#include "hollin/menu/ui/menu_geometry.h"

#include "hollin/platform/runtime/screen_buffer.h"

int menuWidth() {
    return GcxGetMainFrameBuffer()->width;
}

int menuHeight() {
    const CGcxScreenBuffer& screen = *GcxGetMainScreenBuffer();
    return screen.frameBuffer->height - 2 * screen.topRows;
}

TGXPOINT menuCentre() {
    constexpr int kAboveMiddle = 5;
    return makePoint(menuWidth() / 2, menuHeight() / 2 - kAboveMiddle);
}

TGXRECT toScreen(TGXRECT rect) {
    const TGXPOINT centre = menuCentre();
    return movedBy(rect, centre.x, centre.y);
}
