// The kinds of button that the menus and the level screen are made of.
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/widgets/toggle_button.h"
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "ksr/game/shell/menu/elements/menu_pieces.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

// How far beyond its box a button takes touches.
constexpr float kWideTouchMargin = 15;
constexpr float kNarrowTouchMargin = 10;

constexpr float kPressedImageScale = 1.2f;

// A template, so that a ToggleButton comes back as a ToggleButton and not as a plain button. The
// same margin goes on all four sides.
template <class AnyButton>
AnyButton* widened(AnyButton* button, float margin) {
    button->setTouchIncreaseLeftRightTopBottom(margin, margin, margin, margin);
    return button;
}

// Each call makes a fresh image with a text of its own, as the up and the down face are separate
// elements and each needs its label.
Image* labelledFace(int resID, int quad, NSString* label) {
    Image* face = Image_createWithResIDQuad(resID, quad);
    face->addChild(anchored(createText(FONT_BIG, label), CENTER));
    return face;
}

Button* buttonOf(BaseElement* up, BaseElement* down, int id, ButtonDelegate* delegate) {
    Button* button = autoreleased(new Button);
    button->initWithUpElementDownElementandID(up, down, id);
    button->delegate = delegate;
    return button;
}

// The picture must hold its two faces at QUAD_MENU_BUTTON_UP and QUAD_MENU_BUTTON_DOWN, which is
// why the default and the short buttons can share this code.
Button* textButton(int resID, NSString* label, int id, ButtonDelegate* delegate) {
    Button* button = buttonOf(labelledFace(resID, QUAD_MENU_BUTTON_UP, label),
                              labelledFace(resID, QUAD_MENU_BUTTON_DOWN, label), id, delegate);
    return widened(button, kWideTouchMargin);
}

}  // namespace

Button* MenuController::createButtonWithTextIDDelegate(NSString* label, int id,
                                                       ButtonDelegate* delegate) {
    return textButton(IMAGE_MENU_BUTTON_DEFAULT, label, id, delegate);
}

Button* MenuController::createShortButtonWithTextIDDelegate(NSString* label, int id,
                                                            ButtonDelegate* delegate) {
    return textButton(IMAGE_MENU_BUTTON_SHORT, label, id, delegate);
}

// Both states share one id, so the id alone doesn't tell the delegate which state the toggle is
// in. Within a state the up and down faces carry the same label, so pressing doesn't change the
// wording.
ToggleButton* MenuController::createToggleButtonWithText1Text2IDDelegate(NSString* firstLabel,
                                                                         NSString* secondLabel,
                                                                         int id,
                                                                         ButtonDelegate* delegate) {
    ToggleButton* toggle = autoreleased(new ToggleButton);
    toggle->initWithUpElement1DownElement1UpElement2DownElement2andID(
        labelledFace(IMAGE_MENU_BUTTON_DEFAULT, QUAD_MENU_BUTTON_UP, firstLabel),
        labelledFace(IMAGE_MENU_BUTTON_DEFAULT, QUAD_MENU_BUTTON_DOWN, firstLabel),
        labelledFace(IMAGE_MENU_BUTTON_DEFAULT, QUAD_MENU_BUTTON_UP, secondLabel),
        labelledFace(IMAGE_MENU_BUTTON_DEFAULT, QUAD_MENU_BUTTON_DOWN, secondLabel), id);
    toggle->delegate = delegate;
    return widened(toggle, kNarrowTouchMargin);
}

Button* MenuController::createButtonWithImageQuad1Quad2IDDelegate(int resID, int upQuad,
                                                                  int downQuad, int id,
                                                                  ButtonDelegate* delegate) {
    Button* button =
        buttonOf(createUncutImage(resID, upQuad), createUncutImage(resID, downQuad), id, delegate);
    const Vector corner = getQuadOffset(resID, upQuad);
    const Vector size = getQuadSize(resID, upQuad);
    // Uncut images fill the box of the whole picture, which would be far too large a target. The
    // touch area is therefore narrowed to the up quad: one of 100 by 80 at (20, 30) gives {20, 30,
    // 100, 80}. The down quad has no influence on it.
    button->forceTouchRect({corner.x, corner.y, size.x, size.y});
    return button;
}

// Here the faces are only as large as their quads, so no touch area is forced, and no margin is
// added either.
Button* MenuController::createButton2WithImageQuad1Quad2IDDelegate(int resID, int upQuad,
                                                                   int downQuad, int id,
                                                                   ButtonDelegate* delegate) {
    return buttonOf(Image_createWithResIDQuad(resID, upQuad),
                    Image_createWithResIDQuad(resID, downQuad), id, delegate);
}

Button* MenuController::createButtonWithImageIDDelegate(int resID, int id,
                                                        ButtonDelegate* delegate) {
    // One picture serves both states. The pressed face is a second image, because its larger scale
    // must not affect the face that shows at rest.
    Image* down = Image_createWithResID(resID);
    down->scaleX = down->scaleY = kPressedImageScale;
    return widened(buttonOf(Image_createWithResID(resID), down, id, delegate), kNarrowTouchMargin);
}

Button* MenuController::createBackButtonWithDelegateID(ButtonDelegate* delegate, int id) {
    Button* button = createButtonWithImageQuad1Quad2IDDelegate(
        IMAGE_MENU_EXTRA_BUTTONS, QUAD_EXTRA_BACK_UP, QUAD_EXTRA_BACK_DOWN, id, delegate);
    // The offsets push the button out of the bottom-left corner of the design area to that of the
    // whole surface: negative x is left, positive y is down.
    return anchored(button, LEFT | BOTTOM, {-SCREEN_OFFSET_X, SCREEN_OFFSET_Y});
}
