#include "ksr/engine/host/touch_queue.h"

#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/app/touch.h"
#include "ksr/engine/foundation/ns_set.h"
#include "ksr/engine/foundation/screen_metrics.h"

TouchQueue::TouchQueue()
    : m_ended((new NSSet)->init()), m_began((new NSSet)->init()), m_moved((new NSSet)->init()) {
    for (UITouch*& touch : m_touches) {
        touch = (new UITouch)->initWithXY(0, 0);
    }
}

TouchQueue::~TouchQueue() {
    for (UITouch* touch : m_touches) {
        touch->release();
    }
    for (NSSet* set : {m_ended, m_began, m_moved}) {
        set->release();
    }
}

void TouchQueue::add(int slot, int kind, float x, float y) {
    if (slot < 0 || slot >= kSlots) {
        return;
    }
    UITouch* touch = m_touches[slot];
    touch->x = transformFromRealX(x);
    touch->y = transformFromRealY(y);
    if (kind == TOUCH_UP || kind == TOUCH_DOWN) {
        m_down[slot] = kind == TOUCH_DOWN;
        (m_down[slot] ? m_began : m_ended)->addObject(touch);
    } else {
        m_moved->addObject(touch);
    }
}

void TouchQueue::deliverTo(GLCanvas& canvas) {
    UIEvent* event = makeEvent();
    const auto deliver = [&](NSSet* touches, bool (GLCanvas::*handler)(NSSet*, UIEvent*)) {
        if (touches->count() > 0) {
            (canvas.*handler)(touches, event);
            touches->removeAllObjects();
        }
    };
    deliver(m_ended, &GLCanvas::touchesEndedwithEvent);
    deliver(m_began, &GLCanvas::touchesBeganwithEvent);
    deliver(m_moved, &GLCanvas::touchesMovedwithEvent);
}

UIEvent* TouchQueue::makeEvent() const {
    UIEvent* event = autoreleased((new UIEvent)->init());
    for (int slot = 0; slot < kSlots; ++slot) {
        UITouch* touch = m_touches[slot];
        if (m_down[slot] || m_ended->containsObject(touch) || m_moved->containsObject(touch)) {
            event->allTouches()->addObject(touch);
        }
    }
    return event;
}
