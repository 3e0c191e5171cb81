// Fingers on the screen, and the interface of whoever receives them.
#pragma once

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"

class NSSet;
class UIView;

/// One object serves every contact of its pointer slot, so its address identifies the finger.
class UITouch : public NSObject {
public:
    virtual UITouch* initWithXY(float touchX, float touchY);
    /// In logical units, whatever the view.
    virtual Vector locationInView(UIView* view);

    float x = 0;
    float y = 0;
};

/// One batch of touches.
class UIEvent : public NSObject {
public:
    UIEvent* init() override;
    void dealloc() override;

    /// The touches of this batch and the fingers that are still down. The event owns the set.
    virtual NSSet* allTouches();

private:
    NSSet* m_touches = nullptr;
};

/// Each operation answers whether the touch or key was taken. The sets hold `UITouch` objects.
class TouchDelegate {
public:
    virtual bool touchesBeganwithEvent(NSSet*, UIEvent*) { return false; }
    virtual bool touchesEndedwithEvent(NSSet*, UIEvent*) { return false; }
    virtual bool touchesMovedwithEvent(NSSet*, UIEvent*) { return false; }
    virtual bool touchesCancelledwithEvent(NSSet*, UIEvent*) { return false; }
    virtual bool backButtonPressed() { return false; }
    virtual bool menuButtonPressed() { return false; }

protected:
    ~TouchDelegate() = default;
};
