/*
 * Checks when timers fire and what their callbacks may do to other timers. The shell moves a
 * simulated clock and runs one pass over the due timers for each `passTime`, so no test really
 * waits. `CountingTimer` counts its runs and then calls `then`, where a test puts the action to
 * take in mid-pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "hollin/platform/runtime/timer.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

struct CountingTimer {
    static void fire(void* parameter) {
        auto& self = *static_cast<CountingTimer*>(parameter);
        ++self.runs;
        self.then();
    }

    // The timer keeps the address of this object, so a `CountingTimer` must stay where it was
    // built.
    CGxTimer timer{fire, this};
    int runs = 0;
    std::function<void()> then = [] {};
};

class Timers : public testing::Test {
protected:
    support::HollinShell shell;
    CountingTimer first;
    CountingTimer second;
};

// Setting a timer again replaces its time: the second one was due at 10 but is silent at 65 and
// fires at 66. The further 1000 bring no repeat.
TEST_F(Timers, FireOnceAtTheirLatestTime) {
    first.timer.Set(66);
    second.timer.Set(10);
    second.timer.SetRunLoop(66, CountingTimer::fire, &second);
    shell.passTime(65);
    EXPECT_EQ(first.runs + second.runs, 0);
    for (const int wait : {1, 1000}) {
        shell.passTime(wait);
        EXPECT_EQ(first.runs, 1);
        EXPECT_EQ(second.runs, 1);
    }
}

TEST_F(Timers, ArmedDuringAPassWaitForTheNext) {
    // The second timer is already due when the first one arms it anew, and that moves it to the
    // next pass. If timers armed with 0 ran in the same pass, the first would re-arm itself
    // forever.
    first.then = [this] {
        first.timer.Set(0);
        second.timer.Set(0);
    };
    first.timer.Set(0);
    second.timer.Set(0);
    shell.passTime(0);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 0);
    shell.passTime(0);
    EXPECT_EQ(first.runs, 2);
}

TEST_F(Timers, CallbackMayCancelOrDestroyTimersThatAreDue) {
    auto doomed = std::make_unique<CountingTimer>();
    CountingTimer last;
    doomed->then = [] { FAIL(); };
    // Both victims are due in this very pass, behind the first timer. A pass that kept plain
    // pointers to them would touch freed memory, and one that stopped early would miss `last`.
    first.then = [&] {
        second.timer.Cancel();
        doomed.reset();
    };
    for (CountingTimer* each : {&first, doomed.get(), &second, &last}) {
        each->timer.Set(5);
    }
    shell.passTime(5);
    EXPECT_EQ(second.runs, 0);
    EXPECT_EQ(last.runs, 1);
}

TEST_F(Timers, NeedAFunction) {
    EXPECT_EQ(CGxTimer().Set(5), -1);
}

TEST_F(Timers, RunnableRepeatsUntilItDeclinesOrCancelsItself) {
    struct Work : CGxTimerRunnable {
        Work() : CGxTimerRunnable(10) {}
        int DoRunnable() override {
            if (++runs == 5) {
                CancelRunnable();
            }
            // The third run returns 0 and ends the first series at 3. Set again, the work reaches
            // 5 and cancels itself; the nonzero result of that run must not revive it.
            return runs != 3;
        }
        int runs = 0;
    } work;
    for (const int expected : {3, 5}) {
        work.SetRunnable();
        for (int i = 0; i < 10; ++i) {
            shell.passTime(10);
        }
        EXPECT_EQ(work.runs, expected);
    }
}

}  // namespace
