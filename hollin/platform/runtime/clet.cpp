/*
 * Each entry point becomes one event for the frame that `startClet` creates and `destroyClet`
 * deletes.
 */
#include "hollin/platform/runtime/clet.h"

#include "hollin/platform/mc/kernel.h"

int startClet() {
    MC_knlPrintk("::: startClet :::\n");
    GxCreateGlobalHeap();
    s_tGxAppInfo = GxCreateFrameT1();
    return s_tGxAppInfo ? GxSendEvent(GX_EVENT_APP_START, 0, 0) : 0;
}

void destroyClet() {
    // Sent while the frame still exists, since without a frame the event would be dropped.
    GxSendEvent(GX_EVENT_APP_STOP, 0, 0);
    delete s_tGxAppInfo;
    s_tGxAppInfo = nullptr;
}

int pauseClet() {
    return GxSendEvent(GX_EVENT_APP_SUSPEND, 0, 0);
}
int resumeClet() {
    return GxSendEvent(GX_EVENT_APP_RESUME, 0, 0);
}
void paintClet() {
    GxPostEvent(GX_EVENT_PAINT, 0, 0);
}
