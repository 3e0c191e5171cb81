#pragma once

#include <cstdint>

#include "hollin/platform/mc/timers.h"

/// Runs a function once for each `Set`, in the first frame call at or after its time.
class CGxTimer {
public:
    using Function = void (*)(void* parameter);

    explicit CGxTimer(Function function = nullptr, void* parameter = nullptr);
    CGxTimer(const CGxTimer&) = delete;
    CGxTimer& operator=(const CGxTimer&) = delete;
    ~CGxTimer() { Cancel(); }

    /// Returns 0, or -1 when there is no function to run.
    int Set(uint32_t milliseconds);
    int Set(uint32_t milliseconds, Function function, void* parameter);
    /// Despite its name this too runs the function once.
    int SetRunLoop(uint32_t milliseconds, Function function, void* parameter);
    void Cancel();

    /// The time left is not known on this platform.
    int GetExpiration() const { return -1; }

    void OnTimer();
    static void CBTimer(_MCTimer* record, void* timer);

private:
    int Arm(uint32_t milliseconds);

    Function m_function = nullptr;
    void* m_parameter = nullptr;
    bool m_armed = false;  ///< From `Set` to `Cancel`, whether or not the timer has fired.
    _MCTimer m_record;
};

/// Periodic work: runs again a period later for as long as `DoRunnable` returns non-zero.
class CGxTimerRunnable {
public:
    explicit CGxTimerRunnable(uint32_t periodMs)
        : m_timer(CBRunnable, this), m_periodMs(periodMs) {}
    virtual ~CGxTimerRunnable() = default;

    virtual int DoRunnable() = 0;

    void SetRunnable();
    void CancelRunnable();
    int OnRunnable();
    static void CBRunnable(void* runnable);

private:
    enum class State { IdleOrRunning, Scheduled, Cancelled };

    CGxTimer m_timer;
    uint32_t m_periodMs = 0;
    State m_state = State::IdleOrRunning;
};
