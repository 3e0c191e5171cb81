// One-shot handset timers. There is no timer thread: the frame call fires those that are due.
#pragma once

#include <cstdint>

struct _MCTimer;
using MC_TimerCallback = void (*)(_MCTimer* record, void* parameter);

/// Embedded in its owner, who keeps it alive and in place while it is armed.
struct _MCTimer {
    _MCTimer* link = nullptr;  ///< The next armed record.
    int64_t due = 0;           ///< On the clock of `MC_knlCurrentTime`.
    int64_t timeout = 0;
    void* parameter = nullptr;
    MC_TimerCallback callback = nullptr;
    bool armed = false;
    bool firesInThisPass = false;
};

void MC_knlDefTimer(_MCTimer* record, MC_TimerCallback callback);
/// Arming an armed record moves its due time. Returns 0.
int MC_knlSetTimer(_MCTimer* record, int64_t timeoutMs, void* parameter);
void MC_knlUnsetTimer(_MCTimer* record);

/// Fires the due records once each, in the order in which they were armed. A record that a
/// callback arms waits for the next pass, and one that it disarms does not fire.
void threadCallback();
