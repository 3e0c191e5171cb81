// Paints the level from back to front under the camera, and then what is fixed to the screen.
#include <GLES/gl.h>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/particles/animations_pool.h"
#include "ksr/engine/scene/image/tile_map.h"
#include "ksr/engine/scene/widgets/toggle_button.h"
#include "ksr/engine/scene/world/camera_2d.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/play/level_elements.h"
#include "ksr/game/play/objects/grab.h"
#include "ksr/game/play/objects/sock.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

/// A seam's outermost texels are left out, since they blend with their neighbours in the sheet.
constexpr float kSeamTrim = 2;

void drawEach(DynamicArray* elements) {
    for (BaseElement* element : elements->each<BaseElement>()) {
        element->draw();
    }
}

/// `across` is the unit vector that crosses the seam.
void drawSeam(Texture2D* background, int quad, Vector across) {
    // A box without this texture or quad simply gets no seam.
    if (background == nullptr || !background->hasQuad(quad)) {
        return;
    }
    // The trim acts on the crossing axis alone. For {0, 1} it is {0, 2}: the part starts 2 lower
    // and is 4 less high, while its x and width stay as they are.
    const Vector trim = across * kSeamTrim;
    const Rectangle rect = quadRectOf(background, quad);
    // The projection keeps the quad's offset on the crossing axis and puts the other coordinate at
    // 0. Adding the trim leaves the remaining texels where they would have been without it.
    const Vector position = across * vectDot(quadOffsetOf(background, quad), across) + trim;
    drawImagePart(background,
                  {rect.x + trim.x, rect.y + trim.y, rect.w - 2 * trim.x, rect.h - 2 * trim.y},
                  position.x, position.y);
}

}  // namespace

void GameScene::draw() {
    glClear(GL_COLOR_BUFFER_BIT);
    // The screen is cleared even when there is no level to paint yet.
    if (!isBuilt()) {
        return;
    }
    preDraw();
    drawBackground();

    camera->applyCameraTransformation();
    if (gravity.gravityButton != nullptr) {
        gravity.gravityButton->draw();
    }
    // Colour, texturing and blending are set again here, so that the objects do not depend on what
    // the gravity button left behind.
    setGLColor(solidOpaqueRGBA);
    glEnable(GL_TEXTURE_2D);
    setGLBlending(BLENDING_PREMULTIPLIED);
    creature.draw();
    drawLevelObjects();
    drawAnchors();
    drawEach(objects.stars);
    candies.draw();
    drawSpiders();
    aniPool->draw();
    drawTrails();
    // What follows is placed in screen coordinates, so the camera has to be undone first.
    camera->cancelCameraTransformation();

    staticAniPool->draw();
    postDraw();
}

void GameScene::drawBackground() {
    glPushMatrix();
    // The offset and scale are set before the camera's transformation, so they act on the camera's
    // movement as well as on the picture. The matrix pushed above keeps them away from the level's
    // objects.
    glTranslatef(-SCREEN_OFFSET_X, -SCREEN_OFFSET_Y, 0);
    glScalef(SCREEN_BG_SCALE_X, SCREEN_BG_SCALE_Y, 1);
    camera->applyCameraTransformation();

    glEnable(GL_TEXTURE_2D);
    // The back layer is painted without blending, so it replaces what is beneath it. The seams and
    // animations after it need blending again.
    glDisable(GL_BLEND);
    // The tile map has to know the camera's position before it draws.
    back->updateWithCameraPos(camera->pos);
    back->draw();
    glEnable(GL_BLEND);
    setGLBlending(BLENDING_PREMULTIPLIED);

    drawBackgroundSeams();
    drawEach(objects.earthAnims);
    glPopMatrix();
}

void GameScene::drawBackgroundSeams() {
    const int box = KSRRootController::shared()->getPack();
    Texture2D* background = textureWithResID(boxBackgroundImage(box));
    // A seam is needed only where the map is longer than one screen. A map that is larger both
    // ways gets both seams.
    if (design.mapHeight > SCREEN_HEIGHT) {
        drawSeam(
            background,
            box == 0 ? BACKGROUND_QUAD_TALL_MAP_SEAM_OF_FIRST_BOX : BACKGROUND_QUAD_TALL_MAP_SEAM,
            {0, 1});
    }
    if (design.mapWidth > SCREEN_WIDTH) {
        drawSeam(background, BACKGROUND_QUAD_WIDE_MAP_SEAM, {1, 0});
    }
}

void GameScene::drawLevelObjects() {
    // The order of this list is the painting order: tutorials lie beneath all the others, and
    // bouncers cover them.
    for (DynamicArray* list : {objects.tutorials, objects.tutorialImages, objects.razors,
                               objects.bubbles, objects.pumps, objects.spikes, objects.bouncers}) {
        drawEach(list);
    }
    for (Sock* sock : objects.socks->each<Sock>()) {
        // The lift is for the picture only. The real y is put back at once, because the scene's
        // logic reads the sock's position, for instance to place a candy that leaves it.
        const float position = std::exchange(sock->y, sock->y - kSockDrawLift);
        sock->draw();
        sock->y = position;
    }
}

void GameScene::drawAnchors() {
    setGLBlending(BLENDING_ALPHA);
    // All the backs come first, so that no grab's back covers the front of another.
    for (Grab* grab : objects.grabs->each<Grab>()) {
        grab->drawBack();
    }
    drawEach(objects.grabs);
    setGLBlending(BLENDING_PREMULTIPLIED);
}

void GameScene::drawSpiders() {
    for (Grab* grab : objects.grabs->each<Grab>()) {
        // A spider that fell or stole the candy has its flag cleared; the animation pool paints
        // its flying copy instead.
        if (grab->spider) {
            grab->drawSpider();
        }
    }
}

void GameScene::drawTrails() {
    setGLBlending(BLENDING_ALPHA);
    // Trails are drawn in plain colour. Texturing and premultiplied blending are restored
    // afterwards for whatever is painted next.
    glDisable(GL_TEXTURE_2D);
    setGLColor(solidOpaqueRGBA);
    drawCuts();
    glEnable(GL_TEXTURE_2D);
    setGLBlending(BLENDING_PREMULTIPLIED);
}

void GameScene::drawCuts() {
    for (const Finger& finger : fingers) {
        finger.drawTrail();
    }
}
