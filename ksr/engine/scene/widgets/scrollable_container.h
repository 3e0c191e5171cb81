// A clipped window onto larger content that the player drags and flicks, and that may snap to
// scroll points. Touches reach the content after a short delay, so that a drag which begins on a
// button scrolls and does not press it.
//
// All motion goes by the fixed `timeStep`, whatever time an update is given. Speeds are in units
// per second.
#pragma once

#include <vector>

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/scene/base_element.h"

class ScrollableContainer;

class ScrollableContainerProtocol {
public:
    virtual void scrollableContainerreachedScrollPoint(ScrollableContainer*, int /*point*/) {}
    virtual void scrollableContainerchangedTargetScrollPoint(ScrollableContainer*, int /*point*/) {}

protected:
    ~ScrollableContainerProtocol() = default;
};

class ScrollbarProvider {
public:
    /// `scrollCoeff` is how many windows the content spans.
    virtual void provideScrollPosMaxScrollPosScrollCoeff(Vector* /*scrollPos*/,
                                                         Vector* /*maxScrollPos*/,
                                                         Vector* /*scrollCoeff*/) {}

protected:
    ~ScrollbarProvider() = default;
};

class ScrollableContainer : public BaseElement, public ScrollbarProvider {
public:
    enum TouchState : int { NO_FINGER = 0, FINGER_DOWN = 1, FINGER_MOVED = 2 };

    static constexpr int kNoPoint = -1;
    static constexpr Vector kNoDrag{-1000, -1000};
    static constexpr float kNeverFlick = -1;

    /// Does nothing: use one of the two forms with a size.
    ScrollableContainer* init() override { return this; }
    void draw() override;
    void postDraw() override;
    void update(float delta) override;
    void show() override;

    // These act on the content's children.
    void addChildwithID(BaseElement* child, int id) override;
    int addChild(BaseElement* child) override;
    void removeChildWithID(int id) override;
    void removeChild(BaseElement* child) override;
    BaseElement* getChild(int id) override;
    int childsCount() override;

    bool onTouchDownXY(float touchX, float touchY) override;
    bool onTouchUpXY(float touchX, float touchY) override;
    bool onTouchMoveXY(float touchX, float touchY) override;

    virtual ScrollableContainer* initWithWidthHeightContainer(float w, float h,
                                                              BaseElement* content);
    virtual ScrollableContainer* initWithWidthHeightContainerWidthHeight(float w, float h,
                                                                         float contentWidth,
                                                                         float contentHeight);
    // An index that names no scroll point, or lies beyond the capacity, is ignored.
    virtual void turnScrollPointsOnWithCapacity(int capacity);
    virtual int addScrollPointAtXY(float scrollX, float scrollY);
    virtual void addScrollPointAtXYwithID(float scrollX, float scrollY, int index);
    virtual Vector getScroll();
    virtual Vector getMaxScroll();
    virtual void setScroll(Vector scroll);
    /// Jumps there, and tells the delegate of the arrival.
    virtual void placeToScrollPoint(int index);
    virtual void moveToScrollPointmoveMultiplier(int index, float multiplier);
    /// The zero vector stands for any direction.
    virtual void calculateNearsetScrollPointInDirection(Vector direction);
    /// Returns the movement that the edges allowed.
    virtual Vector moveContainerBy(Vector offset);
    virtual void moveToPointDeltaSpeed(Vector target, float delta, float unitsPerSecond);
    virtual void startMovingToSpointInDirection(Vector direction);
    void provideScrollPosMaxScrollPosScrollCoeff(Vector* scrollPos, Vector* maxScrollPos,
                                                 Vector* scrollCoeff) override;

    BaseElement* container = nullptr;  ///< The content. Its position is minus the scroll.
    Vector lastTouch = kNoDrag;
    Vector lastMove;
    Vector speed;
    float moveTime = 0;  ///< Seconds left in which a release still flicks.

    bool movingToScrollPoint = false;
    int targetScrollPoint = kNoPoint;
    int announcedScrollPoint = kNoPoint;
    float moveMultiplier = 0;
    std::vector<Vector> scrollPoints;  ///< Positions of the content.
    int scrollPointsCount = -1;
    int scrollPointsCapacity = -1;
    ScrollableContainerProtocol* delegate = nullptr;

    TouchState touchState = NO_FINGER;
    float touchDelayLeft = 0;    ///< Until the pending touch down reaches the content.
    float touchUpDelayLeft = 0;  ///< Until the up of a short tap does.
    Vector pendingTouch;
    Vector dragDistance;
    bool touchPassed = false;

    float timeStep = 0;
    float moveWindow = 0.1f;
    bool snapAfterInertia = false;  ///< A flick coasts first, and snaps once it is slow.
    bool canOverscrollX = false;
    bool canOverscrollY = false;
    float touchCancelDistance = 0;
    float maxTouchMove = 40;  ///< For each axis and move event.
    float touchDelay = 0.1f;
    bool resetScrollOnShow = true;
    bool stopOnChildTouchDown = false;
    bool stopOnChildTouchMove = false;
    bool stopOnChildTouchUp = false;
    bool cancelTouchOnDrag = false;  ///< Also once the content has received the touch.
    /// A faster release goes on to the next point in its direction.
    float minFlickSpeed = kNeverFlick;

private:
    Vector contentPosition() const { return {container->x, container->y}; }
    void setContentPosition(Vector position);
    /// The content's position when scrolled to the far end; 0 on an axis where it all fits.
    Vector farthestPosition() const;
    Vector clampedToRange(Vector position) const;
    bool hasScrollPoint(int index) const { return index >= 0 && index < scrollPointsCount; }
    int nearestScrollPoint(Vector direction) const;
    void stopApproach();
    bool showsChild(const BaseElement& child) const;

    bool isInWindow(Vector point) const;
    bool contentSeesFinger() const { return touchDelay == 0 || touchPassed; }
    void cancelTouchIfDragged();
    void dragContent(Vector step);
    void releaseContent();
    bool deliverDelayedTouches();

    void springBack();
    void approachScrollPoint();
    void coast();
};
