/*
 * Builds a switch from two buttons of which one is enabled at a time. Each button reports its
 * press to this element, which swaps the two and then passes the press on under its own ID.
 */
#include "ksr/engine/scene/widgets/toggle_button.h"

namespace {

enum Face : int { FIRST_FACE = 0, SECOND_FACE = 1 };

}  // namespace

ToggleButton* ToggleButton::initWithUpElement1DownElement1UpElement2DownElement2andID(
    BaseElement* up1, BaseElement* down1, BaseElement* up2, BaseElement* down2, int id) {
    BaseElement::init();
    buttonID = id;
    button1 = addFace(up1, down1, FIRST_FACE);
    button2 = addFace(up2, down2, SECOND_FACE);
    width = button1->width;
    height = button1->height;
    // Sets up the opposite states that toggle relies on: it flips both buttons, so they stay
    // opposite only if they start so.
    button2->setEnabled(false);
    return this;
}

Button* ToggleButton::addFace(BaseElement* up, BaseElement* down, int id) {
    Button* face = autoreleased(new Button)->initWithUpElementDownElementandID(up, down, id);
    face->parentAnchor = LEFT | TOP;
    face->delegate = this;
    addChildwithID(face, id);
    return face;
}

void ToggleButton::onButtonPressed(int id) {
    if (id == FIRST_FACE || id == SECOND_FACE) {
        toggle();
    }
    // Comes after the switch, so a delegate that calls on() sees the new state.
    if (delegate != nullptr) {
        delegate->onButtonPressed(buttonID);
    }
}

void ToggleButton::setTouchIncreaseLeftRightTopBottom(float left, float right, float top,
                                                      float bottom) {
    button1->setTouchIncreaseLeftRightTopBottom(left, right, top, bottom);
    button2->setTouchIncreaseLeftRightTopBottom(left, right, top, bottom);
}

void ToggleButton::toggle() {
    button1->setEnabled(!button1->isEnabled());
    button2->setEnabled(!button2->isEnabled());
}

bool ToggleButton::on() {
    return button2->isEnabled();
}
