// The menus' background and the main menu, with its logo and the buttons around it.
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/menu/elements/menu_pieces.h"
#include "ksr/game/shell/menu/elements/menu_view.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

constexpr float kLowerBackgroundStretch = 1.02f;
constexpr float kWvgaLowerBackgroundStretch = 1.18f;
constexpr Vector kLogoOffset{0, 5};
constexpr Vector kButtonColumnOffset{0, 265};
constexpr float kButtonGap = 5;

Image* createLowerBackground() {
    Image* lower = Image_createWithResIDQuad(IMAGE_MENU_BACKGROUND, QUAD_MENU_BGR_LOWER);
    lower->scaleX = SCREEN_BG_SCALE_X;
    lower->scaleY =
        SCREEN_BG_SCALE_Y * (IS_WVGA ? kWvgaLowerBackgroundStretch : kLowerBackgroundStretch);
    // The offset carries the picture past the designed screen's bottom, to the edge of the
    // expanded surface.
    return anchored(lower, BOTTOM | HCENTER, {0, SCREEN_OFFSET_Y});
}

// `menu` becomes the delegate of both buttons, so their presses arrive in its `onButtonPressed`.
VBox* createButtonColumn(ButtonDelegate* menu) {
    VBox* column =
        autoreleased(new VBox)->initWithOffsetAlignWidth(kButtonGap, HCENTER, SCREEN_WIDTH);
    column->addChild(MenuController::createButtonWithTextIDDelegate(menuString(STRING_PLAY),
                                                                    MENU_BUTTON_PLAY, menu));
    column->addChild(MenuController::createButtonWithTextIDDelegate(menuString(STRING_OPTIONS),
                                                                    MENU_BUTTON_OPTIONS, menu));
    return anchored(column, TOP | HCENTER, kButtonColumnOffset);
}

Button* createScoringServiceButton(ButtonDelegate* menu) {
    Button* button = MenuController::createButtonWithImageQuad1Quad2IDDelegate(
        IMAGE_MENU_BUTTON_VANTLE, QUAD_MENU_BUTTON_UP, QUAD_MENU_BUTTON_DOWN, MENU_BUTTON_VANTLE,
        menu);
    // The horizontal offset is negative and the vertical one positive, since both must point
    // outwards from the bottom-left corner.
    return anchored(button, BOTTOM | LEFT, {-SCREEN_OFFSET_X, SCREEN_OFFSET_Y});
}

/// Where its quad lies when the uncut strip fills the surface's bottom-right corner.
Button* createWebPageButton(int quad, int id, ButtonDelegate* menu) {
    // One quad serves as both the up and the down picture.
    Button* button = MenuController::createButton2WithImageQuad1Quad2IDDelegate(
        IMAGE_MENU_EXTRA_BUTTONS, quad, quad, id, menu);
    Vector corner = getQuadOffset(IMAGE_MENU_EXTRA_BUTTONS, quad);
    if (const Texture2D* strip = textureWithResID(IMAGE_MENU_EXTRA_BUTTONS)) {
        // Turns an offset from the strip's top-left corner into one from its bottom-right corner.
        // In a strip of 300 by 100, a quad at (220, 40) gets (-80, -60).
        corner -= {strip->preCutWidth, strip->preCutHeight};
    }
    anchored(button, BOTTOM | RIGHT, corner + Vector{SCREEN_OFFSET_X, SCREEN_OFFSET_Y});
    // The computed point is where the button's top-left corner belongs, so its own anchor changes
    // while it is still placed from the parent's bottom-right corner.
    button->anchor = LEFT | TOP;
    return button;
}

}  // namespace

Image* MenuController::createBackgroundWithLogo(bool withLogo) {
    Image* background =
        anchored(Image_createWithResIDQuad(IMAGE_MENU_BACKGROUND, QUAD_MENU_BGR_PLAIN), CENTER);
    // Keeps the surface's stretch on the background alone. Otherwise the logo and the buttons
    // would be distorted, and the lower background, which sets its own scale, would be stretched
    // twice.
    background->passTransformationsToChilds = false;
    background->scaleX = SCREEN_BG_SCALE_X;
    background->scaleY = SCREEN_BG_SCALE_Y;
    if (withLogo) {
        Image* logo = Image_createWithResIDQuad(IMAGE_MENU_LOGO, QUAD_LOGO_TITLE);
        addCandyPicker(logo);
        // Added before the logo, so that it lies behind it.
        background->addChild(createLowerBackground());
        background->addChild(anchored(logo, TOP | HCENTER, kLogoOffset));
    }
    background->addChild(createTurningShadow());
    return background;
}

void MenuController::createMainMenu() {
    // Everything on the main menu becomes a child of the background, so its order here is also the
    // drawing order.
    Image* background = createBackgroundWithLogo(true);
    background->addChild(createScoringServiceButton(this));
    background->addChild(createWebPageButton(QUAD_EXTRA_MICROBLOG, MENU_BUTTON_TWITTER, this));
    background->addChild(
        createWebPageButton(QUAD_EXTRA_SOCIAL_NETWORK, MENU_BUTTON_FACEBOOK, this));
    // The uncut caption needs no quad offset, unlike the buttons: its full size already matches
    // the corner it is anchored to.
    background->addChild(anchored(createUncutImage(IMAGE_MENU_EXTRA_BUTTONS_EN, QUAD_EXTRA_CAPTION),
                                  BOTTOM | RIGHT, {SCREEN_OFFSET_X, SCREEN_OFFSET_Y}));
    background->addChild(createButtonColumn(this));
    addDemonstration(background);
    // The view is registered last, once its content is complete. `showView` then finds it by this
    // id.
    addViewwithID(MenuView::createWithContent(background), MENU_VIEW_MAIN);
}
