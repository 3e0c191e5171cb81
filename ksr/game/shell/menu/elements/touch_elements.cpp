/*
 * Turns a touch inside a rectangle into a press on the delegate. Both elements pass the touch to
 * `BaseElement` first, then build a zone from their drawn position and let `pressIfInside` test it
 * and report.
 */
#include "ksr/game/shell/menu/elements/touch_elements.h"

#include "ksr/engine/foundation/math/intersection.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/widgets/button.h"

namespace {

bool pressIfInside(Rectangle zone, Vector touch, ButtonDelegate* delegate, int buttonID) {
    const bool inside = pointInRect(touch, zone);
    // Without a delegate nothing is reported, yet a touch inside still counts as taken.
    if (inside && delegate != nullptr) {
        delegate->onButtonPressed(buttonID);
    }
    return inside;
}

}  // namespace

bool TouchImage::onTouchDownXY(float touchX, float touchY) {
    BaseElement::onTouchDownXY(touchX, touchY);
    const Rectangle zone{drawX, drawY, static_cast<float>(width), static_cast<float>(height)};
    return pressIfInside(zone, {touchX, touchY}, delegate, buttonID);
}

TouchBaseElement* TouchBaseElement::create(int id, ButtonDelegate* listener) {
    TouchBaseElement* element = autoreleased(new TouchBaseElement);
    element->init();
    element->buttonID = id;
    element->delegate = listener;
    return element;
}

bool TouchBaseElement::onTouchDownXY(float touchX, float touchY) {
    BaseElement::onTouchDownXY(touchX, touchY);
    const Rectangle zone{drawX + touchOffsetX, drawY + touchOffsetY, width + touchExtraWidth,
                         height + touchExtraHeight};
    const Rectangle onScreen =
        rectInRectIntersection(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, zone.x, zone.y, zone.w, zone.h);
    // A zone 100 wide refuses touches with 50 on the screen and accepts them with 51. The visible
    // height is not tested.
    return onScreen.w > zone.w / 2 && pressIfInside(zone, {touchX, touchY}, delegate, buttonID);
}
