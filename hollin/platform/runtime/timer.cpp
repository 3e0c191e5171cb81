/*
 * Turns kernel timers into calls of a plain function, and builds periodic work on them. `Arm`
 * hands the kernel the `CGxTimer` itself, which comes back through `CBTimer` and runs the stored
 * function. For a `CGxTimerRunnable` that function leads to `OnRunnable`, which arms the timer
 * again after `DoRunnable` asks for more.
 */
#include "hollin/platform/runtime/timer.h"

#include "hollin/platform/mc/error_codes.h"

CGxTimer::CGxTimer(Function function, void* parameter)
    : m_function(function), m_parameter(parameter) {
    MC_knlDefTimer(&m_record, CBTimer);
}

int CGxTimer::Set(uint32_t milliseconds) {
    if (!m_function) {
        return M_E_ERROR;
    }
    Cancel();
    return Arm(milliseconds);
}

int CGxTimer::Set(uint32_t milliseconds, Function function, void* parameter) {
    m_function = function;
    m_parameter = parameter;
    return Set(milliseconds);
}

int CGxTimer::SetRunLoop(uint32_t milliseconds, Function function, void* parameter) {
    m_function = function;
    m_parameter = parameter;
    return Arm(milliseconds);
}

int CGxTimer::Arm(uint32_t milliseconds) {
    m_armed = true;
    return MC_knlSetTimer(&m_record, milliseconds, this);
}

void CGxTimer::Cancel() {
    if (m_armed) {
        MC_knlUnsetTimer(&m_record);
        m_armed = false;
    }
}

void CGxTimer::OnTimer() {
    if (m_armed && m_function) {
        m_function(m_parameter);
    }
}

void CGxTimer::CBTimer(_MCTimer* /*record*/, void* timer) {
    static_cast<CGxTimer*>(timer)->OnTimer();
}

void CGxTimerRunnable::SetRunnable() {
    m_state = State::Scheduled;
    m_timer.Set(m_periodMs);
}

void CGxTimerRunnable::CancelRunnable() {
    m_state = State::Cancelled;
    m_timer.Cancel();
}

int CGxTimerRunnable::OnRunnable() {
    // Set before the work runs, so that a change made during it can be noticed.
    m_state = State::IdleOrRunning;
    const int again = DoRunnable();
    // If `DoRunnable` itself called `SetRunnable` or `CancelRunnable`, the state has changed and
    // that choice stands, whatever it returned.
    if (again != 0 && m_state == State::IdleOrRunning) {
        SetRunnable();
    }
    return again;
}

void CGxTimerRunnable::CBRunnable(void* runnable) {
    static_cast<CGxTimerRunnable*>(runnable)->OnRunnable();
}
