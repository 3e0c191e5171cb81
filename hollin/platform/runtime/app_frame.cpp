/*
 * Holds the application frame pointer, forwards events to the frame's target and gives null
 * buffers while there is no frame.
 */
#include "hollin/platform/runtime/app_frame.h"

CGcxFrame* s_tGxAppInfo = nullptr;

int CGxFrameT1::OnEvent(int type, intptr_t p1, intptr_t p2) {
    // Remembered because the handler may replace or clear the target; the event then reaches
    // neither, and the handler's own result is returned.
    CGxEventTargetT1* const target = m_eventTarget;
    const int result = CGxEventTargetT1::OnEvent(type, p1, p2);
    return target && target == m_eventTarget ? target->OnEvent(type, p1, p2) : result;
}

CGcxScreenBuffer* GcxGetMainScreenBuffer() {
    return s_tGxAppInfo ? &s_tGxAppInfo->screen : nullptr;
}

_MC_GrpFrameBuffer* GcxGetMainFrameBuffer() {
    return s_tGxAppInfo ? s_tGxAppInfo->screen.frameBuffer : nullptr;
}
