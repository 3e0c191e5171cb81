/*
 * Draws an image of adjustable length from three quads of one texture. If both ends fit, they are
 * drawn whole and the centre quad is tiled over the gap; otherwise the ends are cut at their inner
 * sides and the centre is left out. The setup methods fix the size across the image and the
 * offsets that centre each quad in it, while the length is read afresh at each draw. The two
 * classes do the same along different axes.
 */
#include "ksr/engine/scene/image/tiled_image.h"

#include <algorithm>

#include "ksr/engine/foundation/math/scalar_math.h"

namespace {

/// How much of each end shows in an image that is shorter than the two together.
struct Ends {
    float first;
    float last;
};

Ends squeeze(Ends full, float length) {
    // The first end gets at most half, and the last takes what remains, up to its full size. In a
    // length of 30, ends of 20 and 20 show 15 each, and ends of 5 and 40 show 5 and 25.
    const float first = std::min(length / 2, full.first);
    return {first, std::min(length - first, full.last)};
}

float centringOffset(int box, float part) {
    // A part 15 high in a box of 20 starts 2.5 down.
    return (box - part) * 0.5f;
}

}  // namespace

void HorizontallyTiledImage::setTileHorizontallyLeftCenterRight(int left, int center, int right) {
    leftQuad = left;
    centerQuad = center;
    rightQuad = right;
    const auto heightOf = [this](int quad) { return quadRectOf(texture, quad).h; };
    // The texture must be in place by now, because its quads are measured here and the results are
    // stored. After a change of texture this has to be called again.
    height = truncateToInt(std::max({heightOf(left), heightOf(center), heightOf(right)}));
    leftOffsetY = centringOffset(height, heightOf(left));
    centerOffsetY = centringOffset(height, heightOf(center));
    rightOffsetY = centringOffset(height, heightOf(right));
}

void HorizontallyTiledImage::draw() {
    preDraw();
    const Rectangle left = quadRectOf(texture, leftQuad);
    const Rectangle right = quadRectOf(texture, rightQuad);
    // A width of 100 with ends of 20 and 30 leaves 50 to tile; ends that fit exactly leave 0 and
    // are still drawn whole.
    const float middle = width - left.w - right.w;
    if (middle >= 0) {
        drawImageQuad(texture, leftQuad, drawX, drawY + leftOffsetY);
        drawImageTiledCool(texture, centerQuad, drawX + left.w, drawY + centerOffsetY, middle,
                           quadRectOf(texture, centerQuad).h);
        drawImageQuad(texture, rightQuad, drawX + left.w + middle, drawY + rightOffsetY);
    } else {
        const Ends shown = squeeze({left.w, right.w}, width);
        drawImagePart(texture, {left.x, left.y, shown.first, left.h}, drawX, drawY + leftOffsetY);
        // The source starts further in, so the right end keeps its outer edge: a quad at 40 that
        // is 20 wide and shows 15 is read from 45.
        drawImagePart(texture, {right.x + (right.w - shown.last), right.y, shown.last, right.h},
                      drawX + shown.first, drawY + rightOffsetY);
    }
    postDraw();
}

void VerticallyTiledImage::setTileVerticallyTopCenterBottom(int top, int center, int bottom) {
    topQuad = top;
    centerQuad = center;
    bottomQuad = bottom;
    const auto widthOf = [this](int quad) { return quadRectOf(texture, quad).w; };
    // The widest quad sets the box, and narrower ones are centred in it.
    width = truncateToInt(std::max({widthOf(top), widthOf(center), widthOf(bottom)}));
    topOffsetX = centringOffset(width, widthOf(top));
    centerOffsetX = centringOffset(width, widthOf(center));
    bottomOffsetX = centringOffset(width, widthOf(bottom));
}

void VerticallyTiledImage::draw() {
    preDraw();
    const Rectangle top = quadRectOf(texture, topQuad);
    const Rectangle bottom = quadRectOf(texture, bottomQuad);
    const float middle = height - top.h - bottom.h;
    if (middle >= 0) {
        drawImageQuad(texture, topQuad, drawX + topOffsetX, drawY);
        // The middle is as wide as the element, whatever the width of its quad.
        drawImageTiledCool(texture, centerQuad, drawX + centerOffsetX, drawY + top.h, width,
                           middle);
        drawImageQuad(texture, bottomQuad, drawX + bottomOffsetX, drawY + top.h + middle);
    } else {
        const Ends shown = squeeze({top.h, bottom.h}, height);
        drawImagePart(texture, {top.x, top.y, top.w, shown.first}, drawX + topOffsetX, drawY);
        // The upper rows are the ones dropped, so the bottom edge survives and meets the end of
        // the element's top part.
        drawImagePart(texture, {bottom.x, bottom.y + (bottom.h - shown.last), bottom.w, shown.last},
                      drawX + bottomOffsetX, drawY + shown.first);
    }
    postDraw();
}
