// The grid of one box's levels, laid over that box's cover.
#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"
#include "ksr/game/quads/loading_quads.h"
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/catalogue/packs.h"
#include "ksr/game/shell/menu/elements/menu_pieces.h"
#include "ksr/game/shell/menu/elements/menu_view.h"
#include "ksr/game/shell/menu/elements/touch_elements.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

constexpr Vector kLeftBindingCorner{141, 25};
constexpr Vector kRightBindingCorner{160, 25};

constexpr int kLevelsPerRow = 5;
constexpr float kGridTop = 50;
constexpr float kRowGap = 8;
constexpr float kRowHeight = 63;
// Neighbours overlap by 9 and each gives up 5 at the shared side, so their touch zones end up 1
// apart.
constexpr float kTileOverlap = 9;
/// On each side, so that tiles do not take their neighbours' touches.
constexpr float kTileTouchInset = 5;
constexpr Vector kNumberOffset{0, -5};

Image* createImageAt(int resID, int quad, Vector corner) {
    Image* image = Image_createWithResIDQuad(resID, quad);
    image->x = corner.x;
    image->y = corner.y;
    return image;
}

/// Fills the whole surface. A cover that could not be read is left out.
BaseElement* createClosedCover(int box) {
    BaseElement* frame = autoreleased(new BaseElement)->init();
    frame->scaleX = SCREEN_BG_SCALE_X;
    frame->scaleY = SCREEN_BG_SCALE_Y;
    // The translation is scaled too.
    frame->translateX = -SCREEN_OFFSET_X / SCREEN_BG_SCALE_X;
    // With an offset of 30 and a scale of 1.5 the translation is -20, which the scale turns back
    // into -30.
    frame->translateY = -SCREEN_OFFSET_Y / SCREEN_BG_SCALE_Y;

    // The picture holds one half, so the right half is the same quad, placed from the middle of
    // the screen and turned round.
    Image* rightHalf = createImageAt(boxCoverImage(box), COVER_QUAD_HALF, {SCREEN_WIDTH / 2, 0});
    rightHalf->rotation = 180;
    frame->addChild(createImageAt(boxCoverImage(box), COVER_QUAD_HALF, vectZero));
    frame->addChild(rightHalf);
    // The bindings are added after the halves, so they are drawn over the seam.
    frame->addChild(
        createImageAt(IMAGE_MENU_LOADING, LOADING_QUAD_LEFT_BINDING, kLeftBindingCorner));
    frame->addChild(
        createImageAt(IMAGE_MENU_LOADING, LOADING_QUAD_RIGHT_BINDING, kRightBindingCorner));
    return frame;
}

// `level` counts from zero, so level 0 is labelled 1. `stars` is an offset from the first star
// quad, which needs the star quads to follow one another in order of count.
Image* createOpenTile(int level, int stars) {
    Image* tile = createUncutImage(IMAGE_MENU_LEVEL_SELECTION, QUAD_LEVEL_OPEN);
    tile->addChild(anchored(createText(FONT_BIG, numberText(level + 1)), CENTER, kNumberOffset));
    tile->addChild(anchored(
        Image_createWithResIDQuad(IMAGE_MENU_LEVEL_SELECTION, QUAD_LEVEL_STARS_FIRST + stars),
        TOP | LEFT));
    return tile;
}

VBox* createGrid(MenuController& menu, int box) {
    VBox* grid = autoreleased(new VBox)->initWithOffsetAlignWidth(kRowGap, HCENTER, SCREEN_WIDTH);
    grid->y = kGridTop;
    // The number of levels must be a multiple of the row length. With 12 levels, the third row
    // would ask for levels 10 to 14.
    for (int first = 0; first < kLevelsPerBox; first += kLevelsPerRow) {
        HBox* row =
            autoreleased(new HBox)->initWithOffsetAlignHeight(-kTileOverlap, VCENTER, kRowHeight);
        for (int level = first; level < first + kLevelsPerRow; ++level) {
            row->addChild(menu.createButtonForLevelPack(level, box));
        }
        grid->addChild(row);
    }
    return grid;
}

}  // namespace

// `selectedPack` must be set before this call, since both the cover and the grid are chosen by it.
void MenuController::preLevelSelect() {
    ResourceMgr* resources = Application::sharedResourceMgr();
    resources->initLoading();
    resources->loadPack(kCoverPacks[selectedPack]);
    // The loading ends here and not over later frames, because the view built below needs the
    // cover's texture.
    resources->loadImmediately();
    // Drops the grid of an earlier visit, whose id the new view takes over.
    deleteView(MENU_VIEW_LEVEL_SELECT);
    createLevelSelect();
}

void MenuController::createLevelSelect() {
    NSString* stars =
        NSString::stringWithFormat(U"%d/%d", KSRPreferences::getTotalStarsInPack(selectedPack),
                                   kLevelsPerBox * kStarsPerLevel);
    // Children are drawn in the order they are added, so the cover comes first and the tiles lie
    // over the shadow.
    MenuView* view = MenuView::createWithContent(createClosedCover(selectedPack));
    view->addChild(createTurningShadow());
    view->addChild(anchoredAsStarCounter(createTextWithStar(stars)));
    view->addChild(createGrid(*this, selectedPack));
    view->addChild(createBackButtonWithDelegateID(this, MENU_BUTTON_BACK_TO_BOXES));
    addViewwithID(view, MENU_VIEW_LEVEL_SELECT);
}

// An open tile carries its level in its id, and `onButtonPressed` subtracts the first id to get it
// back. Locked tiles share one id, which is ignored there.
TouchBaseElement* MenuController::createButtonForLevelPack(int level, int pack) {
    const bool locked = KSRPreferences::getUnlockedForPackLevel(pack, level) == UNLOCK_LOCKED;
    TouchBaseElement* button = TouchBaseElement::create(
        locked ? MENU_BUTTON_LOCKED : MENU_BUTTON_LEVEL_FIRST + level, this);
    // The offset moves the left edge in and the width shrinks by twice as much, so a tile 70 wide
    // takes touches from 5 to 65.
    button->touchOffsetX = kTileTouchInset;
    button->touchExtraWidth = -2 * kTileTouchInset;
    Image* tile = locked ? createUncutImage(IMAGE_MENU_LEVEL_SELECTION, QUAD_LEVEL_LOCKED)
                         : createOpenTile(level, KSRPreferences::getStarsForPackLevel(pack, level));
    button->addChild(anchored(tile, CENTER));
    // This has to follow `addChild`: the size comes from the tile, and the touch rectangle is
    // computed from that size.
    button->setSizeToChildsBounds();
    return button;
}
