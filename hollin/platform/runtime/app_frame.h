// The application frame: the one object that receives every event first.
#pragma once

#include "hollin/platform/runtime/events.h"
#include "hollin/platform/runtime/screen_buffer.h"

class CGxFrameT1 : public CGxEventTargetT1 {
public:
    /// Handles the event, then passes it to the event target unless the handler changed that.
    int OnEvent(int type, intptr_t p1, intptr_t p2) override;

    /// The target is not owned; null clears it.
    void SetEventTarget(CGxEventTargetT1* target) { m_eventTarget = target; }

private:
    CGxEventTargetT1* m_eventTarget = nullptr;
};

/// A frame with a screen: the base of the game's application object.
class CGcxFrame : public CGxFrameT1 {
public:
    CGcxScreenBuffer screen;
    _MC_GrpDisplayInfo displayInfo;
};

/// Created by `startClet` and freed by `destroyClet`; null outside that time.
extern CGcxFrame* s_tGxAppInfo;

inline CGxFrameT1* GxGetFrameT1() {
    return s_tGxAppInfo;
}
