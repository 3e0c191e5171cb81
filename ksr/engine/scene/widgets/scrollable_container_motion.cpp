// How the scrolling window's content moves by itself: coasting, springing back and snapping.
#include <algorithm>
#include <limits>

#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/scene/widgets/scrollable_container.h"

namespace {

constexpr float kRightAngle = 90;

constexpr float kSpringSpeedPerUnit = 5;
constexpr float kLeastSpringSpeed = 50;

constexpr float kApproachSpeedPerUnit = 4;
constexpr float kLeastApproachSpeed = 100;
constexpr float kMultiplierPerSpeed = 0.002f;
constexpr float kTurnBackMultiplier = 0.5f;

constexpr float kSnapSpeed = 150;
constexpr float kFrictionPerSecond = 2;
constexpr float kLeastCoastingStep = 0.2f;

// The zero vector counts as 0 degrees, because `std::atan2` gives 0 for two zeros.
float degreesOf(Vector direction) {
    return angleTo0_360(static_cast<float>(radiansToDegrees(std::atan2(direction.y, direction.x))));
}

/// Never measured across the direction of 0 degrees.
float degreesBetween(Vector a, Vector b) {
    return std::abs(degreesOf(a) - degreesOf(b));
}

// The speed falls as the edge comes near: 20 units out gives 20 * 5 + 50 = 150 units per second.
// The fixed part keeps the last stretch from slowing to a crawl.
float springSpeed(float distance) {
    return std::abs(distance) * kSpringSpeedPerUnit + kLeastSpringSpeed;
}

/// The distance covered along one axis. An axis that has become too slow stops.
float coastingStep(float& speed, float seconds) {
    // At 60 steps a second, 0.2 units a step is 12 units per second. Clearing the caller's speed
    // matters, since `coast` stops working only when both axes are zero.
    if (std::abs(speed * seconds) < kLeastCoastingStep) {
        speed = 0;
    }
    return speed * seconds;
}

}  // namespace

// Drops the points set before. The count goes from -1, meaning off, to 0, and a negative capacity
// is taken as 0.
void ScrollableContainer::turnScrollPointsOnWithCapacity(int capacity) {
    scrollPointsCapacity = std::max(capacity, 0);
    scrollPoints.assign(scrollPointsCapacity, vectZero);
    scrollPointsCount = 0;
}

int ScrollableContainer::addScrollPointAtXY(float scrollX, float scrollY) {
    // While scroll points are off the count is -1, so nothing is stored and the result equals
    // `kNoPoint`.
    const int index = scrollPointsCount;
    addScrollPointAtXYwithID(scrollX, scrollY, index);
    return index;
}

void ScrollableContainer::addScrollPointAtXYwithID(float scrollX, float scrollY, int index) {
    if (index >= 0 && index < scrollPointsCapacity) {
        // Stored as a position of the content, which is minus the scroll: a scroll of 100 becomes
        // -100.
        scrollPoints[index] = {-scrollX, -scrollY};
        // Indexes may come in any order, but a gap counts as points too: setting only index 3
        // makes the count 4, with 0 to 2 at the origin.
        scrollPointsCount = std::max(scrollPointsCount, index + 1);
    }
}

void ScrollableContainer::stopApproach() {
    speed = vectZero;
    movingToScrollPoint = false;
    targetScrollPoint = kNoPoint;
    announcedScrollPoint = kNoPoint;
}

void ScrollableContainer::placeToScrollPoint(int index) {
    if (!hasScrollPoint(index)) {
        return;
    }
    setContentPosition(scrollPoints[index]);
    stopApproach();
    // Set after `stopApproach`, which clears it. The delegate is called last, when the new state
    // is complete.
    announcedScrollPoint = index;
    if (delegate != nullptr) {
        delegate->scrollableContainerreachedScrollPoint(this, index);
    }
}

void ScrollableContainer::moveToScrollPointmoveMultiplier(int index, float multiplier) {
    if (hasScrollPoint(index)) {
        movingToScrollPoint = true;
        moveMultiplier = multiplier;
        targetScrollPoint = index;
        // Marking the point as announced means that the delegate is not told of a change of target
        // for this move.
        announcedScrollPoint = index;
    }
}

void ScrollableContainer::startMovingToSpointInDirection(Vector direction) {
    // These are set before the search because it may clear `movingToScrollPoint` again when it
    // finds no point. With the announcement cleared, the delegate hears of the choice even if it
    // is the same point as before.
    movingToScrollPoint = true;
    targetScrollPoint = kNoPoint;
    announcedScrollPoint = kNoPoint;
    calculateNearsetScrollPointInDirection(direction);
}

int ScrollableContainer::nearestScrollPoint(Vector direction) const {
    int nearest = kNoPoint;
    float leastDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < scrollPointsCount; ++index) {
        const Vector point = scrollPoints[index];
        const Vector way = point - contentPosition();
        const bool isAhead = direction == vectZero || degreesBetween(way, direction) <= kRightAngle;
        // Points that the content could not reach within its edges are passed over. Of two equally
        // near points the lower index wins, as the comparison is strict.
        if (isAhead && clampedToRange(point) == point && vectLength(way) < leastDistance) {
            nearest = index;
            leastDistance = vectLength(way);
        }
    }
    return nearest;
}

void ScrollableContainer::calculateNearsetScrollPointInDirection(Vector direction) {
    // If no point lies ahead, the nearest one in any direction will do.
    int choice = nearestScrollPoint(direction);
    if (choice == kNoPoint) {
        choice = nearestScrollPoint(vectZero);
    }
    targetScrollPoint = choice;
    if (choice == kNoPoint) {
        movingToScrollPoint = false;
        return;
    }
    const bool goesOn =
        degreesBetween(speed, scrollPoints[choice] - contentPosition()) < kRightAngle;
    // Moving on towards the point, a speed of 1000 gives a multiplier of 2, and anything up to 500
    // gives 1. Turning back takes half the pace.
    moveMultiplier =
        goesOn ? std::max(1.0f, vectLength(speed) * kMultiplierPerSpeed) : kTurnBackMultiplier;
    // The choice is stored before the delegate is called, and repeating the same choice is not
    // announced.
    if (std::exchange(announcedScrollPoint, choice) != choice && delegate != nullptr) {
        delegate->scrollableContainerchangedTargetScrollPoint(this, choice);
    }
}

// Splits the speed between the axes so that the path is straight: a way of (30, 40) at 100 units
// per second gives 60 and 80. Clearing `speed` leaves `coast` nothing to add on top.
void ScrollableContainer::moveToPointDeltaSpeed(Vector target, float delta, float unitsPerSecond) {
    const Vector way = target - contentPosition();
    if (vectLength(way) > 0) {
        const Vector velocity = vectNormalize(way) * unitsPerSecond;
        moveVariableToTarget(&container->x, target.x, std::abs(velocity.x), delta);
        moveVariableToTarget(&container->y, target.y, std::abs(velocity.y), delta);
    } else {
        setContentPosition(target);
    }
    speed = vectZero;
}

void ScrollableContainer::update(float delta) {
    const KeepAlive keep(this);
    BaseElement::update(delta);
    // A step in which the content takes a delayed touch moves nothing and leaves `moveTime` as it
    // is.
    if (deliverDelayedTouches()) {
        return;
    }
    if (touchState == NO_FINGER) {
        springBack();
    }
    if (movingToScrollPoint && hasScrollPoint(targetScrollPoint)) {
        approachScrollPoint();
    } else {
        coast();
    }
    // `releaseContent` scales the flick by what is left of this time, so a finger that rests
    // before letting go throws the content less far.
    if (moveTime > 0) {
        moveTime -= timeStep;
    }
}

void ScrollableContainer::springBack() {
    const Vector edge = clampedToRange(contentPosition());
    if (canOverscrollX && container->x != edge.x) {
        // The other axis gets its present position as target, so each axis springs back at its own
        // speed.
        moveToPointDeltaSpeed({edge.x, container->y}, timeStep, springSpeed(container->x - edge.x));
    }
    if (canOverscrollY && container->y != edge.y) {
        moveToPointDeltaSpeed({container->x, edge.y}, timeStep, springSpeed(container->y - edge.y));
    }
}

void ScrollableContainer::approachScrollPoint() {
    const Vector point = scrollPoints[targetScrollPoint];
    const float distance = vectDistance(point, contentPosition());
    // From 200 units away with a multiplier of 1 the speed is 800. Within 25 units the least speed
    // of 100 takes over, so the content arrives instead of creeping closer.
    moveToPointDeltaSpeed(
        point, timeStep,
        std::max(moveMultiplier * kApproachSpeedPerUnit * distance, kLeastApproachSpeed));
    if (contentPosition() == point) {
        if (delegate != nullptr) {
            delegate->scrollableContainerreachedScrollPoint(this, targetScrollPoint);
        }
        stopApproach();
    }
}

void ScrollableContainer::coast() {
    if (speed == vectZero) {
        return;
    }
    // Only a coast that has slowed below the snap speed looks for a point. The approach itself
    // begins with the next update.
    if (snapAfterInertia && scrollPointsCount > 0 && vectLength(speed) < kSnapSpeed &&
        targetScrollPoint == kNoPoint) {
        startMovingToSpointInDirection(speed);
    }
    // At 60 steps a second each step keeps about 0.967 of the speed.
    speed = speed * (1 - kFrictionPerSecond * timeStep);
    moveContainerBy({coastingStep(speed.x, timeStep), coastingStep(speed.y, timeStep)});
}
