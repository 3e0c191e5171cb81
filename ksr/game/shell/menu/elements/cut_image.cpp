/*
 * Draws a quad without a border of 2 on the sides chosen through setCutFrom, which turns the side
 * flags into the trims that drawQuad applies.
 */
#include "ksr/game/shell/menu/elements/cut_image.h"

namespace {

constexpr int kTrim = 2;

}  // namespace

void CutImage::setCutFrom(int sides) {
    const auto trimOf = [sides](int side) { return (sides & side) != 0 ? kTrim : 0; };
    cutFrom = sides;
    cutTop = trimOf(TOP);
    cutBottom = trimOf(BOTTOM);
    cutLeft = trimOf(LEFT);
    cutRight = trimOf(RIGHT);
}

void CutImage::drawQuad(int quad) {
    const Rectangle whole = quadRectOf(texture, quad);
    const Rectangle part{whole.x + cutLeft, whole.y + cutTop, whole.w - cutLeft - cutRight,
                         whole.h - cutTop - cutBottom};
    if (part.w > 0 && part.h > 0) {
        // Shifted by the same trims, so the remaining part stays where it lies in the whole quad.
        drawImagePart(texture, part, drawX + cutLeft, drawY + cutTop);
    }
}
