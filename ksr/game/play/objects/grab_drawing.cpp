/*
 * Draws an anchor in separate passes so that a rope can lie between its parts. drawBack lays down
 * the track or the hook's back, and the circle. draw then adds the wheel's base, the rope, the
 * slider or the hook's front, and the wheel's spiral on top. The spider has its own call, so the
 * caller decides what it covers.
 */
#include <GLES/gl.h>

#include "ksr/engine/graphics/shapes.h"
#include "ksr/game/play/objects/grab.h"

namespace {

constexpr RGBAColor kCircleColor{0.2f, 0.5f, 0.9f, 1};
constexpr float kDashWidth = 1;

template <class Draw>
void drawUntextured(Draw draw) {
    glDisable(GL_TEXTURE_2D);
    draw();
    // Lines leave their own colour behind, which would tint the pictures drawn next.
    setGLColor(solidOpaqueRGBA);
    glEnable(GL_TEXTURE_2D);
}

}  // namespace

void Grab::drawBack() {
    (moveLength > 0 ? track : back)->draw();
    if (radius != kNoRadius || circleFading) {
        drawUntextured([this] { drawDashedCircle(); });
    }
}

void Grab::drawDashedCircle() const {
    RGBAColor dashColor = kCircleColor;
    dashColor.a = circleAlpha;
    for (int i = 0; i < circlePtsCount; i += 2) {
        const Vector from = circlePts[i];
        const Vector to = circlePts[i + 1];
        drawAntialiasedLine(from.x, from.y, to.x, to.y, kDashWidth, dashColor);
    }
}

void Grab::draw() {
    preDraw();
    glEnable(GL_TEXTURE_2D);
    if (wheel) {
        wheelHighlight->visible = wheelTouch != kNoFinger;
        wheelIdle->visible = wheelTouch == kNoFinger;
        // Only the wheel's base uses this blending; it is set back before the rope is drawn.
        setGLBlending(BLENDING_PREMULTIPLIED);
        wheelBase->draw();
        setGLBlending(BLENDING_ALPHA);
    }
    if (rope != nullptr) {
        drawUntextured([this] { rope->draw(); });
    }
    if (moveLength > 0) {
        (moveTouch == kNoFinger ? sliderIdle : sliderPressed)->draw();
    } else {
        front->draw();
    }
    if (wheel) {
        wheelTop->draw();
    }
    postDraw();
}

void Grab::drawSpider() {
    spiderAnim->draw();
}
