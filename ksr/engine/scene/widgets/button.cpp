/*
 * Turns touches into presses reported to a delegate, and shows the button's state by enabling one
 * of two children. Touch down enters the down state, a move that strays too far leaves it, and
 * touch up reports a press if the button is still down and the finger near. The touch zone follows
 * the position at which the button was last drawn.
 */
#include "ksr/engine/scene/widgets/button.h"

#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/scene/image/image.h"

namespace {

/// How far a pressing finger may stray from the touch zone.
constexpr float kTouchSlack = 15;

}  // namespace

Button* Button::createWithTextureUpDownID(Texture2D* up, Texture2D* down, int id) {
    return autoreleased(new Button)
        ->initWithUpElementDownElementandID(Image_create(up), Image_create(down), id);
}

Button* Button::createFromXML(XMLNode* node) {
    return autoreleased(new Button)->initWithID(node->intAttr(U"buttonID"));
}

Button* Button::initWithID(int id) {
    BaseElement::init();
    buttonID = id;
    return this;
}

Button* Button::initWithUpElementDownElementandID(BaseElement* up, BaseElement* down, int id) {
    initWithID(id);
    addChildwithID(up, kUpElement);
    addChildwithID(down, kDownElement);
    return this;
}

void Button::addChildwithID(BaseElement* child, int id) {
    BaseElement::addChildwithID(child, id);
    child->parentAnchor = LEFT | TOP;
    // `initWithUpElementDownElementandID` adds this child last, so `setState` finds both children
    // and disables this one.
    if (id == kDownElement) {
        width = child->width;
        height = child->height;
        setState(BUTTON_UP);
    }
}

void Button::setTouchIncreaseLeftRightTopBottom(float left, float right, float top, float bottom) {
    touchLeftInc = left;
    touchRightInc = right;
    touchTopInc = top;
    touchBottomInc = bottom;
}

void Button::forceTouchRect(Rectangle rect) {
    forcedTouchRect = rect;
}

void Button::setState(ButtonState newState) {
    state = newState;
    // `BUTTON_PUSHED` matches neither test, so both children are disabled.
    showElements(state == BUTTON_UP, state == BUTTON_DOWN);
}

void Button::showElements(bool up, bool down) {
    if (BaseElement* element = getChild(kUpElement)) {
        element->setEnabled(up);
    }
    if (BaseElement* element = getChild(kDownElement)) {
        element->setEnabled(down);
    }
}

void Button::reportPress() {
    if (delegate != nullptr) {
        const KeepAlive keep(this);
        delegate->onButtonPressed(buttonID);
    }
}

Rectangle Button::exactTouchZone() const {
    const Rectangle& forced = forcedTouchRect;
    if (forced.w != kNotForced) {
        return {forced.x + drawX, forced.y + drawY, forced.w, forced.h};
    }
    // Drawn at 100 with a width of 50, grown by 10 on the left and 20 on the right, the zone runs
    // from 90 to 170.
    return {drawX - touchLeftInc, drawY - touchTopInc, touchLeftInc + touchRightInc + width,
            touchTopInc + touchBottomInc + height};
}

bool Button::isInTouchZoneXYforTouchDown(float touchX, float touchY, bool forTouchDown) {
    const float slack = forTouchDown ? 0 : kTouchSlack;
    const Rectangle zone = exactTouchZone();
    // The slack widens both sides, so the size grows by twice as much: 15 each way adds 30.
    return pointInRect({touchX, touchY},
                       {zone.x - slack, zone.y - slack, zone.w + 2 * slack, zone.h + 2 * slack});
}

bool Button::onTouchDownXY(float touchX, float touchY) {
    BaseElement::onTouchDownXY(touchX, touchY);
    if (state != BUTTON_UP || !isInTouchZoneXYforTouchDown(touchX, touchY, true)) {
        return false;
    }
    setState(BUTTON_DOWN);
    return true;
}

bool Button::onTouchMoveXY(float touchX, float touchY) {
    BaseElement::onTouchMoveXY(touchX, touchY);
    if (state == BUTTON_DOWN && !isInTouchZoneXYforTouchDown(touchX, touchY, false)) {
        // Straying ends the press for good: coming back does not set the state to down again, so
        // the lift reports nothing.
        setState(BUTTON_UP);
    }
    return state == BUTTON_DOWN;
}

bool Button::onTouchUpXY(float touchX, float touchY) {
    BaseElement::onTouchUpXY(touchX, touchY);
    if (state != BUTTON_DOWN) {
        return false;
    }
    // Goes up before the delegate is called, so a state that the delegate sets is not overwritten.
    setState(BUTTON_UP);
    if (!isInTouchZoneXYforTouchDown(touchX, touchY, false)) {
        return false;
    }
    reportPress();
    return true;
}
