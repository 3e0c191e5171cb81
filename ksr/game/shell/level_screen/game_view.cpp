/*
 * Draws the level screen's children in ascending id, skipping empty ids and hidden elements, and
 * tints the whole surface at two points. Just before the pause overlay, a half-transparent dark
 * layer goes over what is already drawn. After the last child comes the white restart fade, whose
 * strength follows the scene's restart timer.
 */
#include "ksr/game/shell/level_screen/game_view.h"

#include <GLES/gl.h>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/game/play/game_scene.h"

namespace {

constexpr RGBAColor kPauseDimming{0.1f, 0.1f, 0.1f, 0.5f};

void coverSurface(RGBAColor color) {
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    setGLBlending(BLENDING_ALPHA);
    drawSolidRectWOBorder(-SCREEN_OFFSET_X, -SCREEN_OFFSET_Y, SCREEN_WIDTH_EXPANDED,
                          SCREEN_HEIGHT_EXPANDED, color);
    // Otherwise the next textured child would draw untextured and tinted.
    setGLColor(whiteRGBA);
    glEnable(GL_TEXTURE_2D);
}

void drawRestartFade(const GameScene& scene) {
    if (scene.restartTimer > 0) {
        // With a quarter of the time left, fading out gives an alpha of 0.75 and the other case
        // 0.25.
        const float shareLeft = scene.restartTimer * (1 / GameScene::kRestartFadeSeconds);
        coverSurface(
            {1, 1, 1, scene.restartState == RESTART_FADING_OUT ? 1 - shareLeft : shareLeft});
    }
}

}  // namespace

void GameView::draw() {
    for (int id = 0; id < childsCount(); ++id) {
        BaseElement* child = getChild(id);
        if (child == nullptr || !child->visible) {
            continue;
        }
        if (id == GAME_VIEW_PAUSE_OVERLAY) {
            coverSurface(kPauseDimming);
        }
        child->draw();
    }
    drawRestartFade(*static_cast<GameScene*>(getChild(GAME_VIEW_SCENE)));
}
