/*
 * Wraps one element in a full-screen view and sets the blending mode before the children are
 * drawn, so they start with it.
 */
#include "ksr/game/shell/menu/elements/menu_view.h"

#include "ksr/engine/app/sprite_state.h"

MenuView* MenuView::createWithContent(BaseElement* content) {
    MenuView* view = autoreleased(new MenuView);
    view->initFullscreen();
    view->addChild(content);
    return view;
}

void MenuView::draw() {
    const SpriteState sprites;
    setGLBlending(BLENDING_PREMULTIPLIED);
    preDraw();
    postDraw();
}
