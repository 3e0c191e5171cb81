/*
 * Runs a popup's life through two timelines. `init` registers both, `showPopup` and `hidePopup`
 * play one each, and the end of the shrinking one comes back as `timelineFinished`, which detaches
 * the popup.
 */
#include "ksr/game/shell/menu/elements/popup.h"

#include <GLES/gl.h>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/shapes.h"

namespace {

enum PopupTimeline : int { POPUP_SHOW = 0, POPUP_HIDE = 1 };

constexpr RGBAColor kDimming{0, 0, 0, 0.5f};

}  // namespace

Popup* Popup::init() {
    BaseElement::init();
    width = static_cast<int>(SCREEN_WIDTH);
    height = static_cast<int>(SCREEN_HEIGHT);

    // Each time counts from the key before, so growing takes 0.3 + 0.1 + 0.2 = 0.6.
    Timeline* grow =
        Timeline::create({scaleKey(0, 0), scaleKey(1.1f, 0.3f, FRAME_TRANSITION_EASE_OUT),
                          scaleKey(0.9f, 0.1f, FRAME_TRANSITION_EASE_OUT),
                          scaleKey(1, 0.2f, FRAME_TRANSITION_EASE_OUT)});
    Timeline* shrink = Timeline::create({scaleKey(1, 0), scaleKey(0, 0.3f)});
    // The growing timeline gets no delegate here, because its end would remove the popup just
    // shown.
    shrink->delegate = this;
    addTimelinewithID(grow, POPUP_SHOW);
    addTimelinewithID(shrink, POPUP_HIDE);
    return this;
}

void Popup::showPopup() {
    playTimeline(POPUP_SHOW);
}

void Popup::hidePopup() {
    playTimeline(POPUP_HIDE);
}

void Popup::timelineFinished(Timeline* /*timeline*/) {
    if (parent != nullptr) {
        parent->removeChild(this);
    }
}

bool Popup::onTouchDownXY(float touchX, float touchY) {
    // The children still get the touch, but their answer is dropped so that nothing behind reacts.
    BaseElement::onTouchDownXY(touchX, touchY);
    return true;
}

bool Popup::onTouchUpXY(float touchX, float touchY) {
    BaseElement::onTouchUpXY(touchX, touchY);
    return true;
}

bool Popup::onTouchMoveXY(float touchX, float touchY) {
    BaseElement::onTouchMoveXY(touchX, touchY);
    return true;
}

void Popup::draw() {
    glEnable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    setGLBlending(BLENDING_PREMULTIPLIED);
    drawSolidRectWOBorder(-SCREEN_OFFSET_X, -SCREEN_OFFSET_Y, SCREEN_WIDTH_EXPANDED,
                          SCREEN_HEIGHT_EXPANDED, kDimming);
    glEnable(GL_TEXTURE_2D);
    // Undoes the dimming colour, which would otherwise tint the children.
    setGLColor(solidOpaqueRGBA);
    preDraw();
    postDraw();
    glDisable(GL_BLEND);
}
