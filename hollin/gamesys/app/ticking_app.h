#pragma once

#include <cstdint>

#include "hollin/platform/runtime/app_frame.h"
#include "hollin/platform/runtime/timer.h"

/// An application that runs on a tick.
class CGsApp : public CGcxFrame {
public:
    /// The least pause between the end of a tick and the next one.
    static constexpr int kMinimumRestMs = 15;

    void EvAppStart() override = 0;
    void EvAppStop() override = 0;
    void EvAppSuspend() override = 0;
    void EvAppResume() override = 0;
    void EvKeyPress(int key) override = 0;
    void EvKeyRelease(int key) override = 0;

    virtual int Update() = 0;
    virtual void Draw() = 0;
    virtual void Run() = 0;

    /// Arms the next tick; below 1 means the interval.
    void SetRunnable(int milliseconds);
    static void RunnableCB(void* app);

    /// Milliseconds from the start of one tick to the start of the next.
    int m_interval = 0;

protected:
    void cancelTick() { m_tickTimer.Cancel(); }

    bool m_stopTicking = false;  ///< Makes the current tick the last.

private:
    CGxTimer m_tickTimer{RunnableCB, this};
    int64_t m_tickStart = 0;
};
