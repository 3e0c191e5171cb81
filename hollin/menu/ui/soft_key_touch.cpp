/*
 * Registers touch areas that stand for keys, in a strip 40 pixels high along the bottom of the
 * screen.
 */
#include "hollin/menu/ui/soft_key_touch.h"

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/menu/ui/menu_geometry.h"

namespace {

constexpr int kKeyHeight = 40;
constexpr int kCornerWidth = 84;
constexpr int kCentreWidth = 128;

void addKey(int key, int x, int width) {
    const int top = CGsGraphics::instance().GetScreenHeight() - kKeyHeight;
    CBBGTouchMgr::instance().AddKeyTouchRect(key, x, top, width, kKeyHeight);
}

}  // namespace

void addCornerKeyTouch(bool back, bool select) {
    if (back) {
        addKey(MC_KEY_BACK, 0, kCornerWidth);
    }
    if (select) {
        addKey(MC_KEY_SELECT, menuWidth() - kCornerWidth, kCornerWidth);
    }
}

void addCentreKeyTouch() {
    // In a menu 400 wide this area runs from 136 to 264. It keeps clear of both corners from a
    // width of 296 up.
    addKey(MC_KEY_HASH, (menuWidth() - kCentreWidth) / 2, kCentreWidth);
}
