/*
 * Routes events to the application frame, inside the call that sends them. `handleCletEvent` runs
 * callback records itself, packs pointer coordinates into one shared record, and passes the rest
 * on unchanged. `CGxEventTargetT1::OnEvent` then offers an event to `PreEventProc`, to the handler
 * for its type and last to `DefEventProc`. Without a frame everything is dropped, callbacks
 * included.
 */
#include "hollin/platform/runtime/events.h"

#include "hollin/platform/runtime/app_frame.h"
#include "hollin/platform/runtime/callbacks.h"

namespace {

GxPointerPos s_pointerPos;

bool isPointerEvent(int type) {
    return type >= GX_EVENT_POINTER_PRESS && type <= GX_EVENT_POINTER_MOVE;
}

/// False when the event has no handler.
bool callHandler(CGxEventTargetT1& target, int type, intptr_t p1) {
    // Two readings of the same p1; each case uses only the one that fits its event type.
    const auto key = static_cast<int>(p1);
    auto* pointer = reinterpret_cast<GxPointerPos*>(p1);
    switch (type) {
        case GX_EVENT_APP_START:
            target.EvAppStart();
            return true;
        case GX_EVENT_APP_STOP:
            target.EvAppStop();
            return true;
        case GX_EVENT_APP_SUSPEND:
            target.EvAppSuspend();
            return true;
        case GX_EVENT_APP_RESUME:
            target.EvAppResume();
            return true;
        case GX_EVENT_KEY:
            target.EvKey(key);
            return true;
        case GX_EVENT_KEY_PRESS:
            target.EvKeyPress(key);
            return true;
        case GX_EVENT_KEY_RELEASE:
            target.EvKeyRelease(key);
            return true;
        case GX_EVENT_PAINT:
            target.EvPaint();
            return true;
        case GX_EVENT_POINTER_PRESS:
            target.EvPointerPress(pointer);
            return true;
        case GX_EVENT_POINTER_RELEASE:
            target.EvPointerRelease(pointer);
            return true;
        case GX_EVENT_POINTER_MOVE:
            target.EvPointerMove(pointer);
            return true;
        default:
            return false;
    }
}

}  // namespace

GxPointerPos* const g_pGxPointerPos = &s_pointerPos;

// Returns 1 for each type in the switch, even when its handler is the empty default.
// `DefEventProc` therefore sees only other types, such as `GX_EVENT_KEY_CLICK`.
int CGxEventTargetT1::OnEvent(int type, intptr_t p1, intptr_t p2) {
    if (PreEventProc(type, p1, p2) != 0 || callHandler(*this, type, p1)) {
        return 1;
    }
    return DefEventProc(type, p1, p2);
}

void CGxEventTargetT1::SetEventTarget() {
    if (CGxFrameT1* frame = GxGetFrameT1()) {
        frame->SetEventTarget(this);
    }
}

void CGxEventTargetT1::CancelEventTarget() {
    if (CGxFrameT1* frame = GxGetFrameT1()) {
        frame->SetEventTarget(nullptr);
    }
}

void handleCletEvent(int type, intptr_t p1, intptr_t p2) {
    CGxFrameT1* frame = GxGetFrameT1();
    if (!frame) {
        return;
    }
    if (type == GX_EVENT_CALLBACK) {
        GcxCallbackDo(reinterpret_cast<TGXCALLBACK*>(p2), p1);
    } else if (isPointerEvent(type)) {
        *g_pGxPointerPos = {static_cast<int>(p1), static_cast<int>(p2), type};
        // From here on p1 is the record's address and no longer x. A pointer event sent from
        // inside a handler overwrites the record being handled.
        frame->OnEvent(type, reinterpret_cast<intptr_t>(g_pGxPointerPos), 0);
    } else {
        frame->OnEvent(type, p1, p2);
        // The press is handled completely first. The nested send looks the frame up again, so it
        // does nothing if the press handler removed the frame.
        if (type == GX_EVENT_KEY_PRESS) {
            GxSendEvent(GX_EVENT_KEY, p1, p2);
        }
    }
}

int GxSendEvent(int type, intptr_t p1, intptr_t p2) {
    handleCletEvent(type, p1, p2);
    return 1;
}

int GxPostEvent(int /*type*/, intptr_t /*p1*/, intptr_t /*p2*/) {
    return 0;
}
