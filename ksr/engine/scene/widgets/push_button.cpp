/*
 * Runs the press of a button that stays down, and keeps a group to one pushed button. A touch that
 * counts first has the group release its buttons, and only then sets this button's own state. A
 * push by touch is reported; an unpush, or a push made through the group's `pushButton`, is not.
 */
#include "ksr/engine/scene/widgets/push_button.h"

#include "ksr/engine/foundation/containers/dynamic_array.h"

void PushButton::setState(ButtonState newState) {
    state = newState;
    showElements(state == BUTTON_UP, state != BUTTON_UP);
}

bool PushButton::pushOrUnpush(float touchX, float touchY, bool forTouchDown) {
    const bool pushing = state == BUTTON_UP;
    const bool unpushing = state == BUTTON_PUSHED && canUnpush;
    if (!(pushing || unpushing) || !isInTouchZoneXYforTouchDown(touchX, touchY, forTouchDown)) {
        return false;
    }
    // The group goes first because `kNoButton` matches no ordinary ID and so sets the whole group
    // up, this button included.
    if (group != nullptr) {
        group->notifyPressed(pushing ? buttonID : PushButtonGroup::kNoButton);
    }
    setState(pushing ? BUTTON_PUSHED : BUTTON_UP);
    if (pushing) {
        reportPress();
    }
    return true;
}

bool PushButton::onTouchDownXY(float touchX, float touchY) {
    return pushOnRelease ? Button::onTouchDownXY(touchX, touchY)
                         : pushOrUnpush(touchX, touchY, true);
}

bool PushButton::onTouchUpXY(float touchX, float touchY) {
    if (!pushOnRelease) {
        return false;
    }
    // `pushOrUnpush` pushes only from `BUTTON_UP`, so the held state has to be undone first, even
    // when the finger has left the button.
    if (state == BUTTON_DOWN) {
        setState(BUTTON_UP);
    }
    return pushOrUnpush(touchX, touchY, false);
}

void PushButtonGroup::addChildwithID(BaseElement* child, int id) {
    BaseElement::addChildwithID(child, id);
    // The cast is unchecked, so a child of another type must not be added.
    static_cast<PushButton*>(child)->group = this;
}

void PushButtonGroup::pushButton(int buttonID) {
    for (PushButton* button : childs->each<PushButton>()) {
        if (button->buttonID == buttonID) {
            button->setState(BUTTON_PUSHED);
            notifyPressed(buttonID);
            return;
        }
    }
}

void PushButtonGroup::notifyPressed(int buttonID) {
    for (PushButton* button : childs->each<PushButton>()) {
        if (button->buttonID != buttonID) {
            button->setState(BUTTON_UP);
        }
    }
}
