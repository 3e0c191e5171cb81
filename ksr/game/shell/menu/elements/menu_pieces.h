// The small steps of which the menus' views are put together. What they make is autoreleased.
#pragma once

#include "ksr/engine/scene/text/text.h"

/// The id of the one timeline that an animated menu element has.
inline constexpr int kMenuTimeline = 0;

/// Pins a point of the element to the same point of its parent, `offset` away from it.
template <class Element>
Element* anchored(Element* element, int alignment, Vector offset = vectZero) {
    element->anchor = static_cast<int8_t>(alignment);
    element->parentAnchor = element->anchor;
    element->x = offset.x;
    element->y = offset.y;
    return element;
}

/// Pins a counter of stars to the top-right corner of the whole surface.
BaseElement* anchoredAsStarCounter(BaseElement* counter);

/// One quad, in the box of the picture that it was cut from.
Image* createUncutImage(int resID, int quad);
Text* createText(int fontResID, NSString* text, int alignment = LEFT,
                 float wrapWidth = Text::kUnlimited);
NSString* numberText(int number);
/// The rays of light and shade that turn slowly over every menu's background.
Image* createTurningShadow();

/// Places the element by how far the second quad's offset lies from the first one's.
void setElementPositionWithRelativeQuadOffset2(BaseElement* element, int resID1, int quad1,
                                               int resID2, int quad2);
