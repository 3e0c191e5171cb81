/*
 * Draws a rectangle or a circle from the element's own size, position and colour. Both draw
 * methods pass their shape to one helper, which wraps it in preDraw and postDraw and leaves
 * texturing on and the colour white for the next element.
 */
#include "ksr/engine/scene/widgets/shape_elements.h"

#include <GLES/gl.h>

#include <algorithm>

#include "ksr/engine/graphics/shapes.h"

namespace {

template <class DrawShape>
void drawUntextured(BaseElement& element, DrawShape drawShape) {
    element.preDraw();
    glDisable(GL_TEXTURE_2D);
    drawShape();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    element.postDraw();
}

}  // namespace

RectangleElement* RectangleElement::init() {
    BaseElement::init();
    return this;
}

void RectangleElement::draw() {
    drawUntextured(*this, [this] {
        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        if (solid) {
            drawSolidRectWOBorder(drawX, drawY, w, h, color);
        } else {
            drawRect(drawX, drawY, w, h, color);
        }
    });
}

CircleElement* CircleElement::init() {
    BaseElement::init();
    return this;
}

void CircleElement::draw() {
    drawUntextured(*this, [this] {
        // An element of 40 by 60 gets radius 40 and a centre 40 in from its corner, so the circle
        // spans 80.
        const auto radius = static_cast<float>(std::min(width, height));
        if (solid) {
            drawSolidCircleWOBorder(drawX + radius, drawY + radius, radius, vertices, color);
        } else {
            drawCircle(drawX + radius, drawY + radius, radius, vertices, color);
        }
    });
}
