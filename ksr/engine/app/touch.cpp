/*
 * Holds a finger's position and gives each event its own touch set, released with the event, so
 * whoever needs the set longer must retain it.
 */
#include "ksr/engine/app/touch.h"

#include "ksr/engine/foundation/containers/ns_set.h"

UITouch* UITouch::initWithXY(float touchX, float touchY) {
    init();
    x = touchX;
    y = touchY;
    return this;
}

Vector UITouch::locationInView(UIView* /*view*/) {
    return {x, y};
}

UIEvent* UIEvent::init() {
    NSObject::init();
    m_touches = (new NSSet)->init();
    return this;
}

void UIEvent::dealloc() {
    releaseAndClear(m_touches);
    NSObject::dealloc();
}

NSSet* UIEvent::allTouches() {
    return m_touches;
}
