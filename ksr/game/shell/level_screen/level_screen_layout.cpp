// Builds the level screen's view.
#include <utility>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/image/image.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"
#include "ksr/game/quads/level_screen_quads.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

// Units added to the touch area on each side.
constexpr float kRestartTouchMargin = 6;
constexpr float kNextButtonShift = -40;

constexpr Vector kPauseTextOffset{-10, -5};
constexpr float kPauseButtonGap = 5;
constexpr float kPauseButtonsY = 140;

// The order here is the order in the column, from the top.
constexpr std::pair<MenuString, GameButton> kPauseButtons[] = {
    {STRING_CONTINUE, GAME_BUTTON_RESUME},
    {STRING_SKIP_LEVEL, GAME_BUTTON_SKIP},
    {STRING_LEVEL_SELECT, GAME_BUTTON_QUIT_LEVELS},
    {STRING_MAIN_MENU, GAME_BUTTON_QUIT_MENU},
};

/// Kept in the surface's top right corner.
Button* createHudButton(int image, GameButton id, ButtonDelegate* delegate) {
    Button* button = MenuController::createButtonWithImageQuad1Quad2IDDelegate(
        image, HUD_BUTTON_QUAD_UP, HUD_BUTTON_QUAD_DOWN, id, delegate);
    // The offsets are the margins of the surface around the SCREEN_WIDTH area, so adding to x and
    // taking from y moves the button out to the right and up to the edge.
    button->x += SCREEN_OFFSET_X;
    button->y -= SCREEN_OFFSET_Y;
    return button;
}

Button* createRestartButton(ButtonDelegate* delegate) {
    Button* button = createHudButton(IMAGE_HUD_BUTTONS, GAME_BUTTON_RESTART, delegate);
    button->setTouchIncreaseLeftRightTopBottom(kRestartTouchMargin, kRestartTouchMargin,
                                               kRestartTouchMargin, kRestartTouchMargin);
    return button;
}

Button* createNextButton(ButtonDelegate* delegate) {
    Button* button = createHudButton(IMAGE_HUD_BUTTONS, GAME_BUTTON_NEXT, delegate);
    // The picture is the restart button's, at the same place, so the tint and the shift of 40
    // units to the left tell the two apart.
    button->color = redRGBA;
    button->x += kNextButtonShift;
    button->setEnabled(false);
    return button;
}

VBox* createPauseButtons(ButtonDelegate* delegate) {
    VBox* column =
        autoreleased(new VBox)->initWithOffsetAlignWidth(kPauseButtonGap, HCENTER, SCREEN_WIDTH);
    for (const auto& [label, id] : kPauseButtons) {
        column->addChild(
            MenuController::createButtonWithTextIDDelegate(menuString(label), id, delegate));
    }
    // The column is as wide as the screen and centres its buttons; it hangs from the overlay's top
    // edge and starts 140 units down.
    column->anchor = column->parentAnchor = HCENTER | TOP;
    column->y = kPauseButtonsY;
    return column;
}

}  // namespace

BaseElement* GameController::createPauseOverlay() {
    Image* overlay = Image_createWithResIDQuad(IMAGE_MENU_PAUSE, PAUSE_QUAD_TOP_BAR);
    overlay->anchor = overlay->parentAnchor = HCENTER | TOP;
    overlay->y = -SCREEN_OFFSET_Y;
    overlay->scaleX = SCREEN_BG_SCALE_X;
    // The bar is stretched sideways to span the surface. Passed on, that scale would stretch the
    // caption and the buttons too.
    overlay->passTransformationsToChilds = false;

    // Kept in a member because setPaused writes the caption into it at each pause.
    pauseText = autoreleased(new Text)->initWithFont(fontWithResID(FONT_SMALL));
    pauseText->anchor = pauseText->parentAnchor = RIGHT | TOP;
    pauseText->x = kPauseTextOffset.x + SCREEN_OFFSET_X;
    pauseText->y = kPauseTextOffset.y;

    overlay->addChild(pauseText);
    overlay->addChild(createPauseButtons(this));
    return overlay;
}

void GameController::createGameView() {
    touches.fill(nullptr);

    // The ids are also the drawing order in GameView, so the scene must stay lowest and the box
    // overlay on top.
    View* view = autoreleased(new GameView)->initFullscreen();
    view->addChildwithID(GameScene::create(), GAME_VIEW_SCENE);
    view->addChildwithID(createHudButton(IMAGE_HUD_BUTTONS_EN, GAME_BUTTON_PAUSE, this),
                         GAME_VIEW_PAUSE_BUTTON);
    view->addChildwithID(createRestartButton(this), GAME_VIEW_RESTART_BUTTON);
    view->addChildwithID(createNextButton(this), GAME_VIEW_NEXT_BUTTON);
    view->addChildwithID(createPauseOverlay(), GAME_VIEW_PAUSE_OVERLAY);
    view->addChildwithID(autoreleased(new BoxOpenClose)->initWithButtonDelegate(this),
                         GAME_VIEW_BOX_OVERLAY);
    addViewwithID(view, kGameView);

    // scene and boxOverlay find their elements through the registered view, so the delegates can
    // be set only after addViewwithID.
    scene()->delegate = this;
    boxOverlay()->delegate = this;
}
