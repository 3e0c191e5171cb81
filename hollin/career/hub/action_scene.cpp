/*
 * Draws one frame of a hub scene from the description in an ActionScene: the backdrop, then a
 * moving strip if there is one, then the animation on top. All of it is placed by the scene's box
 * in the hub layout and clipped to it.
 */
#include "hollin/career/hub/action_scene.h"

#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using Toolkit = CScMenuUtility;

TGXRECT sceneBox() {
    return MenuLayout(RES_PZX_MYL_MAIN, HubArt::FRAME_HUB).box(HubArt::BOX_SCENE);
}

void drawStrip(int strip, int speed) {
    const MenuSprites sprites(RES_PZX_MYL_EVENT_BASE);
    const TGXRECT box = sceneBox();
    const TGXRECT tile = sprites.frameRect(strip);
    // A width of 0 would divide by zero below, and the loop would never advance.
    if (tile.w <= 0) {
        return;
    }
    // The shift wraps at the width of a tile, so the strip moves without a seam. With tiles 40
    // wide, speed 3 and a counter of 15, 45 % 40 starts the first tile 5 pixels left of the box.
    const int moved = speed * CScProtocol::instance().m_selectionAnimation % tile.w;
    for (int x = box.x - moved; x < box.x + box.w; x += tile.w) {
        sprites.drawAt(strip, x - tile.x, box.y);
    }
}

void drawBackdrop(int backdrop) {
    if (backdrop >= ActionScene::kStadium) {
        return CScCommonUI::DrawStadium(STADIUM_DAY);
    }
    const MenuSprites sprites(RES_PZX_MYL_EVENT_BASE);
    const TGXRECT box = sceneBox();
    const TGXRECT picture = sprites.frameRect(backdrop);
    sprites.drawAt(backdrop, box.x - picture.x, box.y - picture.y);
}

}  // namespace

void drawActionScene(const ActionScene& scene) {
    constexpr int kTrainingDrop = 25;
    const TGXRECT box = sceneBox();
    // The strip's tiles stick out on both sides of the box, so the clip must be set before they
    // are drawn and released at the end.
    Toolkit::SetClipRect(box);
    drawBackdrop(scene.backdrop);
    if (scene.strip != ActionScene::kNoStrip) {
        drawStrip(scene.strip, scene.stripSpeed);
    }
    const TGXRECT stage = scene.package == RES_PZX_MYL_TRAINING ? movedBy(box, 0, kTrainingDrop)
                                                                : makeRect(0, 0, 0, 0);
    Toolkit::DrawBoundAni(stage, scene.animation, scene.package, true);
    Toolkit::ReleaseClipRect();
}
