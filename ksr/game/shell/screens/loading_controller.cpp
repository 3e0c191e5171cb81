/*
 * Draws the progress of loading as a box that is cut open on the way into a level and sealed on
 * the way out. `activate` turns `next` into the view's direction before showing it, and `draw`
 * then asks `percentLoaded` for the progress, so no animation state is kept between frames. The
 * controller does not queue packs itself; once told that all resources are in, it deactivates and
 * leaves the next step to its parent.
 */
#include "ksr/game/shell/screens/loading_controller.h"

#include <GLES/gl.h>

#include "ksr/engine/app/sprite_state.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/scene/image/image.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/game/quads/loading_quads.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/screens/pack_loading.h"

namespace {

constexpr int kLoadingView = 0;
constexpr float kLabelWidth = 100;

constexpr float kRightHalfX = 160;
constexpr Vector kRightHalfCentre{240, 240};

constexpr Vector kLeftBindingPosition{141, 25};
constexpr Vector kRightBindingPosition{159, 25};
constexpr Vector kOpenerStart{-3, 350};
constexpr Vector kSealerStart{92, -50};
// In logical units for each percent loaded.
constexpr float kOpenerRise = 6;
constexpr float kSealerFall = 5;

// Both halves come from one quad. The right one is drawn at x 160 and turned by 180 degrees about
// (240, 240), the middle of an area 160 wide and 480 high, so it lands on that same area, upside
// down. The colour goes back to white so that the cover's tint does not reach the pieces drawn
// next.
void drawCover() {
    Texture2D* cover = textureWithResID(boxCoverImage(KSRRootController::shared()->getPack()));
    setGLColor(kClosedCoverColor);
    drawImageQuad(cover, COVER_QUAD_HALF, 0, 0);

    glPushMatrix();
    glTranslatef(kRightHalfCentre.x, kRightHalfCentre.y, 0);
    glRotatef(180, 0, 0, 1);
    glTranslatef(-kRightHalfCentre.x, -kRightHalfCentre.y, 0);
    drawImageQuad(cover, COVER_QUAD_HALF, kRightHalfX, 0);
    glPopMatrix();
    setGLColor(whiteRGBA);
}

void drawPiece(LoadingQuad quad, Vector position) {
    drawImageQuad(textureWithResID(IMAGE_MENU_LOADING), quad, position.x, position.y);
}

void drawBindings() {
    drawPiece(LOADING_QUAD_LEFT_BINDING, kLeftBindingPosition);
    drawPiece(LOADING_QUAD_RIGHT_BINDING, kRightBindingPosition);
}

// The opener moves up as loading goes on: its y is 350 at 0 percent, 50 at 50 and -250 at 100. The
// bindings are drawn first, so it passes over them.
void drawOpening(float percent) {
    drawBindings();
    drawPiece(LOADING_QUAD_OPENER, {kOpenerStart.x, kOpenerStart.y - kOpenerRise * percent});
}

// Uncovers the bindings from the top down behind the moving sealer. At 40 percent the uncovered
// strip is 200 units high and the sealer's y is -50 + 200 = 150. At 0 there is no strip, so the
// bindings are skipped.
void drawSealing(float percent) {
    const float sealed = kSealerFall * percent;
    if (percent > 0) {
        glEnable(GL_SCISSOR_TEST);
        // The scissor rectangle ignores the matrix set in `draw`, so the vertical offset and scale
        // are applied here by hand. The test is switched off before the sealer is drawn, or the
        // strip would clip it too.
        setScissorRectangle(0, -SCREEN_OFFSET_Y, SCREEN_WIDTH, SCREEN_BG_SCALE_Y * sealed);
        drawBindings();
        glDisable(GL_SCISSOR_TEST);
    }
    drawPiece(LOADING_QUAD_SEALER, {kSealerStart.x, kSealerStart.y + sealed});
}

}  // namespace

void LoadingView::draw() {
    const SpriteState sprites;
    setGLBlending(BLENDING_PREMULTIPLIED);
    preDraw();

    glPushMatrix();
    glTranslatef(-SCREEN_OFFSET_X, -SCREEN_OFFSET_Y, 0);
    glScalef(SCREEN_BG_SCALE_X, SCREEN_BG_SCALE_Y, 1);
    drawCover();
    if (goingToGame) {
        drawOpening(percentLoaded());
    } else {
        drawSealing(percentLoaded());
    }
    // The background's offset and scale end here, so that `postDraw` runs in the view's ordinary
    // coordinates.
    glPopMatrix();

    postDraw();
    setGLColor(whiteRGBA);
}

LoadingController* LoadingController::allocAndAutorelease() {
    return autoreleased(new LoadingController);
}

LoadingController* LoadingController::initWithParent(ViewController* parentController) {
    ViewController::initWithParent(parentController);

    Text* label = autoreleased(new Text)->initWithFont(fontWithResID(FONT_BIG));
    label->setAlignment(HCENTER);
    label->setStringandWidth(menuString(STRING_LOADING), kLabelWidth);
    label->anchor = label->parentAnchor = CENTER;

    View* view = autoreleased(new LoadingView)->initFullscreen();
    view->addChild(label);
    addViewwithID(view, kLoadingView);
    return this;
}

void LoadingController::dealloc() {
    // The resource manager may still hold this controller as its listener and would otherwise
    // report to a destroyed object.
    stopReportingTo(this);
    ViewController::dealloc();
}

void LoadingController::activate() {
    ViewController::activate();
    // Read once per activation, so changing `next` afterwards has no effect on the picture.
    // `LOADING_NEXT_GAME` opens the box; the other destinations seal it.
    static_cast<LoadingView*>(getView(kLoadingView))->goingToGame = next == LOADING_NEXT_GAME;
    showView(kLoadingView);
}

void LoadingController::allResourcesLoaded() {
    deactivate();
}
