// Event targets that draw themselves through a deferred call.
#pragma once

#include "hollin/platform/runtime/callbacks.h"
#include "hollin/platform/runtime/events.h"

class CGxViewBasicT1 : public CGxEventTargetT1 {
public:
    virtual void OnDraw() {}

    static void CBRedraw(void* view) { static_cast<CGxViewBasicT1*>(view)->OnDraw(); }

protected:
    /// A view sets it to have itself drawn. It is cancelled when the view is destroyed.
    CGxCallback m_redraw{CBRedraw, this};
};

class CGxViewT1 : public CGxViewBasicT1 {
public:
    virtual int Initial() { return 1; }
    virtual void Release() {}
};
