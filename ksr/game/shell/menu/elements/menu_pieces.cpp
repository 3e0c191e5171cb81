/*
 * Makes the images and texts from which the menus are assembled, and places elements against a
 * corner of their parent or by the distance between two quads. The elements come back without a
 * parent, so the caller adds them to its view.
 */
#include "ksr/game/shell/menu/elements/menu_pieces.h"

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/timeline/timeline.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

constexpr float kStarCounterMargin = 10;

constexpr float kShadowScale = 4.0f;
constexpr float kWvgaShadowScale = 2.3f;
constexpr float kShadowStartDegrees = 45;
constexpr float kShadowTurnSeconds = 75;

}  // namespace

BaseElement* anchoredAsStarCounter(BaseElement* counter) {
    // Moves the counter out by the screen's offsets, then 10 back in from the right edge.
    return anchored(counter, TOP | RIGHT, {SCREEN_OFFSET_X - kStarCounterMargin, -SCREEN_OFFSET_Y});
}

Image* createUncutImage(int resID, int quad) {
    Image* image = Image_createWithResIDQuad(resID, quad);
    image->doRestoreCutTransparency();
    return image;
}

Text* createText(int fontResID, NSString* text, int alignment, float wrapWidth) {
    Text* element = autoreleased(new Text)->initWithFont(fontWithResID(fontResID));
    element->setAlignment(alignment);
    element->setStringandWidth(text, wrapWidth);
    return element;
}

NSString* numberText(int number) {
    return NSString::stringWithFormat(U"%d", number);
}

Image* createTurningShadow() {
    Image* shadow = anchored(Image_createWithResID(IMAGE_MENU_SHADOW), CENTER);
    shadow->scaleX = shadow->scaleY = IS_WVGA ? kWvgaShadowScale : kShadowScale;
    // The last key lies exactly 360 degrees after the first, so the replay starts again without a
    // visible jump.
    shadow->addTimeline(
        Timeline::create({rotationKey(kShadowStartDegrees, 0),
                          rotationKey(kShadowStartDegrees + 360, kShadowTurnSeconds)},
                         TIMELINE_REPLAY));
    shadow->playTimeline(kMenuTimeline);
    return shadow;
}

void setElementPositionWithRelativeQuadOffset2(BaseElement* element, int resID1, int quad1,
                                               int resID2, int quad2) {
    // Both offsets must be measured in the same space for the difference to mean anything. Any
    // earlier x and y are overwritten.
    const Vector offset = getQuadOffset(resID2, quad2) - getQuadOffset(resID1, quad1);
    element->x = offset.x;
    element->y = offset.y;
}
