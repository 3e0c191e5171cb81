/*
 * Collects touches in three sets, for ended, began and moved, until `deliverTouches` hands them to
 * the canvas. Each finger slot has one `UITouch` that is reused for the whole run, and the sets
 * refer to that object. Two moves to 10 and then 20 before a delivery are therefore both seen at
 * 20.
 */
#include "ksr/engine/host/touch_queue.h"

#include <array>

#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/app/touch.h"
#include "ksr/engine/foundation/containers/ns_set.h"
#include "ksr/engine/foundation/math/screen_metrics.h"

namespace {

constexpr int kSlots = 10;

std::array<UITouch*, kSlots> gTouches{};
// Outlasts a delivery, unlike the sets, so a finger that rests without moving is still known to be
// down.
std::array<bool, kSlots> gFingerIsDown{};
NSSet* gTouchesUp = nullptr;
NSSet* gTouchesDown = nullptr;
NSSet* gTouchesMove = nullptr;

UIEvent* makeEvent() {
    UIEvent* event = autoreleased((new UIEvent)->init());
    for (int slot = 0; slot < kSlots; ++slot) {
        UITouch* touch = gTouches[slot];
        // The event lists fingers that are down, lifted or moved. `gTouchesDown` needs no test: a
        // touch in it either still has its flag set or has since been lifted and is in
        // `gTouchesUp`.
        if (gFingerIsDown[slot] || gTouchesUp->containsObject(touch) ||
            gTouchesMove->containsObject(touch)) {
            event->allTouches()->addObject(touch);
        }
    }
    return event;
}

}  // namespace

void openTouchQueue() {
    for (UITouch*& touch : gTouches) {
        touch = (new UITouch)->initWithXY(0, 0);
    }
    gFingerIsDown.fill(false);
    gTouchesUp = (new NSSet)->init();
    gTouchesDown = (new NSSet)->init();
    gTouchesMove = (new NSSet)->init();
}

void closeTouchQueue() {
    for (UITouch*& touch : gTouches) {
        releaseAndClear(touch);
    }
    releaseAndClear(gTouchesUp);
    releaseAndClear(gTouchesDown);
    releaseAndClear(gTouchesMove);
}

void fileTouch(int slot, int kind, float x, float y) {
    // Slots run from 0 to 9. The queue must be open, because the touches are null before
    // `openTouchQueue` and after `closeTouchQueue`.
    if (slot < 0 || slot >= kSlots) {
        return;
    }
    UITouch* touch = gTouches[slot];
    touch->x = transformFromRealX(x);
    touch->y = transformFromRealY(y);
    if (kind == TOUCH_UP) {
        gFingerIsDown[slot] = false;
        gTouchesUp->addObject(touch);
    } else if (kind == TOUCH_DOWN) {
        gFingerIsDown[slot] = true;
        gTouchesDown->addObject(touch);
    } else {
        gTouchesMove->addObject(touch);
    }
}

void deliverTouches(GLCanvas& canvas) {
    // Built before the first handler runs, because `deliver` empties the sets one by one. A lifted
    // finger is thus still listed when the later handlers get the same event.
    UIEvent* event = makeEvent();
    const auto deliver = [&](NSSet* touches, bool (GLCanvas::*handler)(NSSet*, UIEvent*)) {
        // A handler is called only when its set has touches.
        if (touches->count() > 0) {
            (canvas.*handler)(touches, event);
            touches->removeAllObjects();
        }
    };
    deliver(gTouchesUp, &GLCanvas::touchesEndedwithEvent);
    deliver(gTouchesDown, &GLCanvas::touchesBeganwithEvent);
    deliver(gTouchesMove, &GLCanvas::touchesMovedwithEvent);
}
