/*
 * Turns the offsets and sizes recorded for a texture's quads into positions, with the texture
 * looked up by resource id on each call. Each setter writes the result of the matching getter to
 * the element's `x` and `y`.
 */
#include "ksr/engine/scene/image/quad_placement.h"

#include <cmath>

#include "ksr/engine/scene/image/image.h"

namespace {

void moveTo(BaseElement* element, Vector position) {
    element->x = position.x;
    element->y = position.y;
}

}  // namespace

Vector getQuadOffset(int resID, int quad) {
    return quadOffsetOf(textureWithResID(resID), quad);
}

Vector getRelativeQuadOffset(int resID, int quad1, int quad2) {
    // Quads at (10, 20) and (25, 60) give (15, 40).
    return getQuadOffset(resID, quad2) - getQuadOffset(resID, quad1);
}

Vector getQuadSize(int resID, int quad) {
    const Rectangle rect = quadRectOf(textureWithResID(resID), quad);
    return {rect.w, rect.h};
}

Vector getQuadCenter(int resID, int quad) {
    const Vector half = getQuadSize(resID, quad) / 2;
    // Halves are rounded up to keep the centre on whole units: a quad 15 wide at 100 has its
    // centre at 108.
    return getQuadOffset(resID, quad) + Vector{std::ceil(half.x), std::ceil(half.y)};
}

void setElementPositionWithQuadOffset(BaseElement* element, int resID, int quad) {
    moveTo(element, getQuadOffset(resID, quad));
}

void setElementPositionWithRelativeQuadOffset(BaseElement* element, int resID, int quad1,
                                              int quad2) {
    moveTo(element, getRelativeQuadOffset(resID, quad1, quad2));
}

void setElementPositionWithQuadCenter(BaseElement* element, int resID, int quad) {
    moveTo(element, getQuadCenter(resID, quad));
    element->anchor = CENTER;
}
