// The scrolling window's content, its scroll position and its drawing.
#include "ksr/engine/scene/widgets/scrollable_container.h"

#include <GLES/gl.h>

#include <algorithm>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/shapes.h"

namespace {

// Content of 300 in a window of 100 spans 3 windows. A window without size gives 0, which avoids a
// division by zero.
float windowsSpanned(int contentSize, int windowSize) {
    return windowSize != 0 ? static_cast<float>(contentSize) / windowSize : 0;
}

}  // namespace

ScrollableContainer* ScrollableContainer::initWithWidthHeightContainer(float w, float h,
                                                                       BaseElement* content) {
    BaseElement::init();
    // The rate is read once, here: a setting of 60 gives steps of 1/60 second.
    timeStep = 1.0f / Application::sharedAppSettings()->getInt(APP_SETTING_FPS);
    width = truncateToInt(w);
    height = truncateToInt(h);
    container = content;
    container->parentAnchor = LEFT | TOP;
    // The base method is named outright because this class's own override would add the content to
    // itself.
    BaseElement::addChildwithID(container, 0);
    return this;
}

ScrollableContainer* ScrollableContainer::initWithWidthHeightContainerWidthHeight(
    float w, float h, float contentWidth, float contentHeight) {
    BaseElement* content = autoreleased(new BaseElement)->init();
    content->width = truncateToInt(contentWidth);
    content->height = truncateToInt(contentHeight);
    return initWithWidthHeightContainer(w, h, content);
}

void ScrollableContainer::addChildwithID(BaseElement* child, int id) {
    container->addChildwithID(child, id);
    // Anchored to the content's top left corner, a child has `x` and `y` that are offsets from
    // that corner, which is what `showsChild` adds up.
    child->parentAnchor = LEFT | TOP;
}

int ScrollableContainer::addChild(BaseElement* child) {
    const int id = container->addChild(child);
    child->parentAnchor = LEFT | TOP;
    return id;
}

void ScrollableContainer::removeChildWithID(int id) {
    container->removeChildWithID(id);
}

void ScrollableContainer::removeChild(BaseElement* child) {
    container->removeChild(child);
}

BaseElement* ScrollableContainer::getChild(int id) {
    return container->getChild(id);
}

int ScrollableContainer::childsCount() {
    return container->childsCount();
}

// Forgets delayed touches and leftover speed, so that nothing from an earlier showing is delivered
// or coasts on. With `resetScrollOnShow`, `setScroll` also ends a move to a scroll point.
void ScrollableContainer::show() {
    touchDelayLeft = 0;
    touchPassed = false;
    touchUpDelayLeft = 0;
    speed = vectZero;
    if (resetScrollOnShow) {
        setScroll(vectZero);
    }
}

void ScrollableContainer::setContentPosition(Vector position) {
    container->x = position.x;
    container->y = position.y;
}

// Positions run from 0 down to a negative limit: content of 300 in a window of 100 gives -200.
// Content of 80 would give 20, which is cut to 0.
Vector ScrollableContainer::farthestPosition() const {
    return {static_cast<float>(std::min(width - container->width, 0)),
            static_cast<float>(std::min(height - container->height, 0))};
}

// `farthestPosition` is never above 0, so the bounds given to `std::clamp` are always in order.
Vector ScrollableContainer::clampedToRange(Vector position) const {
    const Vector farthest = farthestPosition();
    return {std::clamp(position.x, farthest.x, 0.0f), std::clamp(position.y, farthest.y, 0.0f)};
}

Vector ScrollableContainer::getScroll() {
    return -contentPosition();
}

// Not cut at 0, unlike `farthestPosition`: content of 80 in a window of 100 gives -20.
Vector ScrollableContainer::getMaxScroll() {
    return {static_cast<float>(container->width - width),
            static_cast<float>(container->height - height)};
}

// The scroll is taken as given, without clamping to the range. Any coasting or snapping in
// progress ends, since it would carry the content away again.
void ScrollableContainer::setScroll(Vector scroll) {
    setContentPosition(-scroll);
    stopApproach();
}

// With the content at -190 and its limit at -200, an offset of -30 moves it to -200 and returns
// -10; on an axis that may overscroll it moves to -220 and returns -30. Dragging keeps the result
// as `lastMove`, so a finger pushing against a fixed edge leaves no speed for a flick.
Vector ScrollableContainer::moveContainerBy(Vector offset) {
    const Vector from = contentPosition();
    const Vector wanted = from + offset;
    const Vector inRange = clampedToRange(wanted);
    setContentPosition(
        {canOverscrollX ? wanted.x : inRange.x, canOverscrollY ? wanted.y : inRange.y});
    return contentPosition() - from;
}

void ScrollableContainer::provideScrollPosMaxScrollPosScrollCoeff(Vector* scrollPos,
                                                                  Vector* maxScrollPos,
                                                                  Vector* scrollCoeff) {
    *scrollPos = getScroll();
    *maxScrollPos = getMaxScroll();
    *scrollCoeff = {windowsSpanned(container->width, width),
                    windowsSpanned(container->height, height)};
}

void ScrollableContainer::draw() {
    // Whole units keep text sharp while it moves.
    const Vector exact = contentPosition();
    setContentPosition({std::round(exact.x), std::round(exact.y)});
    preDraw();
    glEnable(GL_SCISSOR_TEST);
    setScissorRectangle(drawX, drawY, width, height);
    postDraw();
    glDisable(GL_SCISSOR_TEST);
    // Only the drawing is rounded. If the rounded position stayed, a slow coast with steps of 0.3
    // units would be rounded away in each frame and never get anywhere.
    setContentPosition(exact);
}

// Compares boxes on the screen, where touching edges count as visible. With the window's left at 0
// and the content at -50, a child at 0 that is 60 wide ends at 10 and is drawn.
bool ScrollableContainer::showsChild(const BaseElement& child) const {
    const float left = container->drawX + child.x;
    const float top = container->drawY + child.y;
    return child.visible && left <= drawX + width && left + child.width >= drawX &&
           top <= drawY + height && top + child.height >= drawY;
}

// Each element's transformations are undone exactly once: before the children are drawn if they
// are not to inherit them, otherwise after. The content's are undone before the window's, in the
// reverse order of their `preDraw` calls.
void ScrollableContainer::postDraw() {
    if (!passTransformationsToChilds) {
        restoreTransformations(this);
    }
    container->preDraw();
    if (!container->passTransformationsToChilds) {
        restoreTransformations(container);
    }
    for (BaseElement* child : container->getChilds()->each<BaseElement>()) {
        if (showsChild(*child)) {
            child->draw();
        } else {
            // A child outside the window is not drawn, but its place is still worked out as the
            // content moves.
            calculateTopLeft(child);
        }
    }
    if (container->passTransformationsToChilds) {
        restoreTransformations(container);
    }
    if (passTransformationsToChilds) {
        restoreTransformations(this);
    }
}
