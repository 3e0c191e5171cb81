/*
 * Turns the drag of a nub into a number and the number back into the nub's place. A touch on the
 * nub starts the drag, each move converts the finger's position to a share of the nub's travel,
 * and setValue snaps that and moves the nub before the delegate hears of it.
 */
#include "ksr/engine/scene/widgets/slider.h"

#include <GLES/gl.h>

#include <algorithm>
#include <optional>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/shapes.h"

namespace {

/// The intervals begin at `min`, and the last one may reach beyond `max`.
std::optional<float> snapped(float value, float min, float max, float step) {
    // With min 0, max 10 and step 3, 5 lies between 3 and 6 and gives 6, the midpoint 4.5 goes
    // down to 3, and 13 is above the last interval, 9 to 12, so setValue keeps the old value.
    const float lower = min + std::floor((std::min(value, max) - min) / step) * step;
    const float upper = lower + step;
    if (lower < min || value > upper) {
        return std::nullopt;
    }
    return value - lower <= upper - value ? lower : upper;
}

}  // namespace

Slider* Slider::initWithBackFillNubMinMaxStep(BaseElement* backElement, BaseElement* fillElement,
                                              BaseElement* nubElement, float lowest, float highest,
                                              float stepSize) {
    BaseElement::init();
    back = backElement;
    fill = fillElement;
    nub = nubElement;
    for (BaseElement* part : {back, fill, nub}) {
        part->parentAnchor = LEFT | TOP;
        part->visible = false;
        addChild(part);
    }
    min = lowest;
    max = highest;
    step = stepSize;
    // Places the nub, so fill and nub must be set by now.
    setValue(min);
    width = back->width;
    height = back->height;
    return this;
}

void Slider::setValue(float newValue) {
    value = step > 0 ? snapped(newValue, min, max, step).value_or(value) : newValue;
    nub->x = fill->x + (max != min ? (value - min) * nubTravel() / (max - min) : 0);
}

bool Slider::onTouchDownXY(float touchX, float touchY) {
    if (BaseElement::onTouchDownXY(touchX, touchY)) {
        return true;
    }
    const Vector offset{touchX - nub->drawX, touchY - nub->drawY};
    if (!pointInRect(offset,
                     {0, 0, static_cast<float>(nub->width), static_cast<float>(nub->height)})) {
        return false;
    }
    dragging = true;
    grabOffset = offset;
    return true;
}

bool Slider::onTouchMoveXY(float touchX, float touchY) {
    if (BaseElement::onTouchMoveXY(touchX, touchY)) {
        return true;
    }
    if (!dragging) {
        return false;
    }
    // Taking off the grab offset keeps the nub from jumping to the finger when the drag begins.
    const float distance = touchX - grabOffset.x - fill->drawX;
    const float share = nubTravel() > 0 ? std::clamp(distance / nubTravel(), 0.0f, 1.0f) : 0;
    setValue(min + share * (max - min));
    if (delegate != nullptr) {
        delegate->sliderValueChanged(this, value);
    }
    return true;
}

bool Slider::onTouchUpXY(float touchX, float touchY) {
    // Called before the test of dragging, so that the base class sees the release even when a drag
    // ends.
    const bool takenByChild = BaseElement::onTouchUpXY(touchX, touchY);
    return std::exchange(dragging, false) || takenByChild;
}

void Slider::draw() {
    preDraw();
    postDraw();
    back->draw();
    glEnable(GL_SCISSOR_TEST);
    // Only the width matters here, as the strip is as tall as the screen. GL rejects a negative
    // width, hence the floor of 0.
    setScissorRectangle(drawX, 0, std::max(nub->x + nub->width / 2, 0.0f), SCREEN_HEIGHT);
    fill->draw();
    glDisable(GL_SCISSOR_TEST);
    nub->draw();
}
