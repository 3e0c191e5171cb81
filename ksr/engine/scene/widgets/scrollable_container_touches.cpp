// How a finger drags the scrolling window's content, and when the content itself hears of it.
#include <algorithm>

#include "ksr/engine/scene/widgets/scrollable_container.h"

namespace {

/// How long the content stays pressed after a tap that was over before it saw the finger.
constexpr float kShortTapSeconds = 0.2f;
/// Turns the last move event's distance into a speed.
constexpr float kMovesPerSecond = 50;
constexpr float kOverscrollResistance = 0.5f;
/// A release here lets go of whatever is pressed without completing the press. Just off the
/// screen would not do: a button in the corner takes releases from around it.
constexpr Vector kNowhere{-1000, -1000};

/// True in the step in which the time runs out.
bool countDown(float& secondsLeft, float step) {
    if (secondsLeft <= 0) {
        return false;
    }
    secondsLeft = std::max(secondsLeft - step, 0.0f);
    return secondsLeft == 0;
}

/// The share of a finger's movement along one axis that the content follows.
float dragFactor(float position, float farthest, bool canOverscroll) {
    if (farthest == 0) {
        return 0;
    }
    const bool beyondEdge = position > 0 || position < farthest;
    return canOverscroll && beyondEdge ? kOverscrollResistance : 1;
}

}  // namespace

bool ScrollableContainer::isInWindow(Vector point) const {
    return pointInRect(point,
                       {drawX, drawY, static_cast<float>(width), static_cast<float>(height)});
}

bool ScrollableContainer::onTouchDownXY(float touchX, float touchY) {
    const Vector touch{touchX, touchY};
    if (!isInWindow(touch)) {
        return false;
    }
    if (touchDelay != 0) {
        touchDelayLeft = touchDelay;
        pendingTouch = touch;
        dragDistance = vectZero;
        touchPassed = false;
    } else if (BaseElement::onTouchDownXY(touchX, touchY) && stopOnChildTouchDown) {
        return true;
    }
    touchState = FINGER_DOWN;
    movingToScrollPoint = false;
    targetScrollPoint = kNoPoint;
    lastTouch = touch;
    return true;
}

bool ScrollableContainer::onTouchMoveXY(float touchX, float touchY) {
    if (contentSeesFinger() && BaseElement::onTouchMoveXY(touchX, touchY) && stopOnChildTouchMove) {
        return true;
    }
    const Vector touch{touchX, touchY};
    if (lastTouch == kNoDrag) {
        if (isInWindow(touch)) {
            touchState = FINGER_MOVED;
        }
        return false;
    }
    touchState = FINGER_MOVED;
    const Vector step{std::clamp(touch.x - lastTouch.x, -maxTouchMove, maxTouchMove),
                      std::clamp(touch.y - lastTouch.y, -maxTouchMove, maxTouchMove)};
    lastTouch = touch;
    dragDistance += step;
    cancelTouchIfDragged();
    dragContent(step);
    return true;
}

void ScrollableContainer::cancelTouchIfDragged() {
    const bool canCancel = touchDelayLeft > 0 || cancelTouchOnDrag;
    if (canCancel && vectLength(dragDistance) > touchCancelDistance) {
        touchDelayLeft = 0;
        touchPassed = false;
        BaseElement::onTouchUpXY(kNowhere.x, kNowhere.y);
    }
}

void ScrollableContainer::dragContent(Vector step) {
    const Vector farthest = farthestPosition();
    lastMove = moveContainerBy({step.x * dragFactor(container->x, farthest.x, canOverscrollX),
                                step.y * dragFactor(container->y, farthest.y, canOverscrollY)});
    speed = vectZero;
    moveTime = moveWindow;
}

bool ScrollableContainer::onTouchUpXY(float touchX, float touchY) {
    if (contentSeesFinger() && BaseElement::onTouchUpXY(touchX, touchY) && stopOnChildTouchUp) {
        return true;
    }
    if (touchDelayLeft > 0) {
        const bool accepted = BaseElement::onTouchDownXY(pendingTouch.x, pendingTouch.y);
        touchUpDelayLeft = kShortTapSeconds;
        touchDelayLeft = 0;
        if (accepted && stopOnChildTouchDown) {
            return true;
        }
    }
    if (touchState == NO_FINGER) {
        return false;
    }
    touchState = NO_FINGER;
    releaseContent();
    lastTouch = kNoDrag;
    return true;
}

void ScrollableContainer::releaseContent() {
    if (moveTime > 0) {
        speed = lastMove * (moveTime / moveWindow) * kMovesPerSecond;
    }
    if (scrollPointsCount <= 0 || (snapAfterInertia && speed != vectZero)) {
        return;
    }
    const bool flicked = minFlickSpeed != kNeverFlick && vectLength(speed) > minFlickSpeed;
    startMovingToSpointInDirection(flicked ? speed : vectZero);
}

/// True when the content took one.
bool ScrollableContainer::deliverDelayedTouches() {
    if (countDown(touchDelayLeft, timeStep)) {
        const bool accepted = BaseElement::onTouchDownXY(pendingTouch.x, pendingTouch.y);
        touchPassed = true;
        if (accepted) {
            return true;
        }
    }
    return countDown(touchUpDelayLeft, timeStep) &&
           BaseElement::onTouchUpXY(pendingTouch.x, pendingTouch.y);
}
