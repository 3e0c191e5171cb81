/*
 * Keeps a one-shot timer going: RunnableCB runs a tick and then arms the next through SetRunnable.
 */
#include "hollin/gamesys/app/ticking_app.h"

#include <algorithm>

#include "hollin/platform/mc/kernel.h"

void CGsApp::SetRunnable(int milliseconds) {
    m_tickTimer.Set(static_cast<uint32_t>(milliseconds < 1 ? m_interval : milliseconds));
}

void CGsApp::RunnableCB(void* app) {
    CGsApp& self = *static_cast<CGsApp*>(app);
    self.m_tickStart = MC_knlCurrentTime();
    self.Run();
    if (!self.m_stopTicking) {
        // The wall clock may have been set back meanwhile.
        const int64_t spent = std::max<int64_t>(MC_knlCurrentTime() - self.m_tickStart, 0);
        // With an interval of 66, a tick that took 20 ms rests 46, and one that took 60 rests 15,
        // not 6.
        self.SetRunnable(
            static_cast<int>(std::max<int64_t>(self.m_interval - spent, kMinimumRestMs)));
    }
}
