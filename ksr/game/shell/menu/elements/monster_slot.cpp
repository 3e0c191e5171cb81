/*
 * Draws the picture unclipped, then the children clipped to a slit whose place follows the
 * container's scroll.
 */
#include "ksr/game/shell/menu/elements/monster_slot.h"

#include <GLES/gl.h>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/scene/widgets/scrollable_container.h"

namespace {

/// While the box is centred.
constexpr float kSlitLeft = 120;
constexpr float kSlitWidth = 100;

}  // namespace

void MonsterSlot::draw() {
    preDraw();
    drawPicture();
    const float scroll = container->getScroll().x;
    if (scroll >= startX && scroll < endX) {
        // With the scroll 10 past the middle, the slit's left edge moves from 120 to 110.
        const float offCentre = scroll - (startX + endX) / 2;
        glEnable(GL_SCISSOR_TEST);
        setScissorRectangle(kSlitLeft - offCentre, 0, kSlitWidth, SCREEN_HEIGHT);
        postDraw();
        glDisable(GL_SCISSOR_TEST);
    }
}
