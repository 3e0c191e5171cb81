/*
 * Sizes a view to the logical screen once, at initialisation, and keeps one sprite state in force
 * across both `preDraw` and `postDraw`.
 */
#include "ksr/engine/app/view.h"

#include "ksr/engine/app/sprite_state.h"
#include "ksr/engine/foundation/math/screen_metrics.h"

View* View::init() {
    return initFullscreen();
}

View* View::initFullscreen() {
    BaseElement::init();
    width = static_cast<int>(SCREEN_WIDTH);
    height = static_cast<int>(SCREEN_HEIGHT);
    return this;
}

void View::draw() {
    const SpriteState sprites;
    BaseElement::preDraw();
    BaseElement::postDraw();
}
