// Events, and the objects that receive them. There is no queue: an event has been handled
// completely when the call that sent it returns.
#pragma once

#include <cstdint>

enum enumGxEvent : int {
    GX_EVENT_KEY_PRESS = 2,  ///< p1 is the key code, as for all key events.
    GX_EVENT_KEY_RELEASE = 3,
    GX_EVENT_POINTER_PRESS = 23,  ///< Sent with x and y; received with a `GxPointerPos*` in p1.
    GX_EVENT_POINTER_RELEASE = 24,
    GX_EVENT_POINTER_MOVE = 25,
    GX_EVENT_KEY_CLICK = 31,  ///< From the shell only, and delivered as a press and a release.
    GX_EVENT_APP_START = 0xA000,
    GX_EVENT_APP_STOP = 0xA001,
    GX_EVENT_APP_SUSPEND = 0xA002,
    GX_EVENT_APP_RESUME = 0xA003,
    GX_EVENT_KEY = 0xA100,  ///< Follows every key press.
    GX_EVENT_PAINT = 0xA600,
    GX_EVENT_CALLBACK = 0xA801,  ///< p2 is a `TGXCALLBACK*`.
};

struct GxPointerPos {
    int x = 0;
    int y = 0;
    int type = 0;
};

/// The one record that every pointer event refills: a handler copies what it keeps.
extern GxPointerPos* const g_pGxPointerPos;

class CGxEventTargetT1 {
public:
    virtual ~CGxEventTargetT1() = default;

    /// Calls the event's handler, unless `PreEventProc` consumes it.
    virtual int OnEvent(int type, intptr_t p1, intptr_t p2);
    virtual void EvAppStart() {}
    virtual void EvAppStop() {}
    virtual void EvAppSuspend() {}
    virtual void EvAppResume() {}
    virtual void EvKey(int /*key*/) {}
    virtual void EvKeyPress(int /*key*/) {}
    virtual void EvKeyRelease(int /*key*/) {}
    virtual void EvPaint() {}
    virtual void EvPointerPress(GxPointerPos*) {}
    virtual void EvPointerRelease(GxPointerPos*) {}
    virtual void EvPointerMove(GxPointerPos*) {}
    /// Sees every event first, and consumes it by returning non-zero.
    virtual int PreEventProc(int /*type*/, intptr_t /*p1*/, intptr_t /*p2*/) { return 0; }
    /// Receives the events that have no handler.
    virtual int DefEventProc(int /*type*/, intptr_t /*p1*/, intptr_t /*p2*/) { return 0; }

    /// Makes this object the one that receives each event after the application frame.
    void SetEventTarget();
    /// Clears the frame's event target, whoever it is.
    void CancelEventTarget();
};

/// Delivers an event to the application frame, if there is one.
void handleCletEvent(int type, intptr_t p1, intptr_t p2);
/// `handleCletEvent`; returns 1.
int GxSendEvent(int type, intptr_t p1, intptr_t p2);
/// Drops the event, for want of a queue; returns 0.
int GxPostEvent(int type, intptr_t p1, intptr_t p2);
