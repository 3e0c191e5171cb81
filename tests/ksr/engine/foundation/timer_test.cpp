/*
 * Checks two schedulers: the list of timers behind NSTimer, driven by a simulated clock, and
 * DelayedDispatcher, driven by the deltas it is given. Each Callee logs its letter on update() and
 * then runs its `then` hook, which lets a test change the schedule from inside a callback. tick()
 * and update() run one round and empty the log, so the expected string shows that round alone.
 */
#include <functional>

#include "desktop/standin/standin.h"
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/timing/delayed_dispatcher.h"
#include "ksr/engine/foundation/timing/ns_timer.h"
#include "tests/ksr/engine/foundation/pool_fixture.h"

namespace {

/// Writes its letter into a log when it is called, and then does whatever the test wants.
struct Callee : Timer {
    Callee(std::string& log, char letter) : log(log), letter(letter) {}
    void update() override {
        log += letter;
        then();
    }

    std::string& log;
    char letter;
    std::function<void()> then = [] {};
};

class CallFixture : public PoolFixture {
protected:
    Callee* callee(char letter) { return autoreleased(new Callee(m_log, letter)); }
    std::string takeLog() { return std::exchange(m_log, ""); }

private:
    std::string m_log;
};

class TimerTest : public CallFixture {
protected:
    void SetUp() override { standin::simulate(1); }
    void TearDown() override {
        // Both ends of the list must be null after this, so a test has to stop the repeating
        // timers it starts.
        CallFixture::TearDown();
        EXPECT_EQ(NSTimer::root, nullptr);
        EXPECT_EQ(NSTimer::tail, nullptr);
    }

    std::string tick(int64_t microseconds) {
        standin::advance(microseconds);
        NSTimer::fireTimers();
        return takeLog();
    }

    static Callee* once(Callee* target, double seconds) {
        NSTimer::registerDelayedObjectCall(Timer::timer_internalUpdate, target, seconds);
        return target;
    }

    static Callee* every(Callee* target, float seconds) {
        target->setTimerInterval(seconds);
        target->startTimer();
        return target;
    }
};

TEST_F(TimerTest, OneShotsFireNewestFirstAndLetGoOfTheirTargets) {
    Callee* first = once(callee('a'), 0.5);
    // b was registered last, so it fires first; c, registered during that round with no delay,
    // waits for the next.
    once(callee('b'), 0.5)->then = [&] { once(callee('c'), 0); };
    EXPECT_EQ(first->refCount, 2);
    EXPECT_EQ(tick(499'999), "");
    EXPECT_EQ(tick(1), "ba");
    EXPECT_EQ(first->refCount, 1);
    EXPECT_EQ(tick(0), "c");
}

TEST_F(TimerTest, ALateTimerCatchesUpByOneFiringOnly) {
    Callee* timer = every(callee('a'), 0.05f);
    // Five intervals have passed, but only two firings follow, here and in the next round; then a
    // full 50,000 µs must pass.
    EXPECT_EQ(tick(250'000), "a");
    EXPECT_EQ(tick(0), "a");
    EXPECT_EQ(tick(49'999), "");
    // The new interval counts from this call, so the firing due 1 µs later is dropped.
    timer->setTimerInterval(0.25f);
    EXPECT_EQ(tick(249'999), "");
    EXPECT_EQ(tick(1), "a");
    timer->stopTimer();
}

TEST_F(TimerTest, KeepsItsPaceWhileTheClockWrapsAt32Bits) {
    Callee* timer = every(callee('a'), 1000);
    for (int round = 0; round < 10; ++round) {
        EXPECT_EQ(tick(999'999'999), "") << round;
        EXPECT_EQ(tick(1), "a") << round;
    }
    timer->stopTimer();
}

TEST_F(TimerTest, ACallbackMayEndItsOwnTimerAndTheNext) {
    once(callee('a'), 0);
    Callee* victim = every(callee('b'), 0);
    Callee* killer = every(callee('c'), 0);
    // c runs before b, so b's entry, which holds the last reference to b, goes while the list is
    // being walked. killer is stopped last because it owns this closure.
    killer->then = [=] {
        victim->stopTimer();
        killer->stopTimer();
    };
    NSAutoReleasePool::performAutorelease();  // Now only their entries hold them.
    EXPECT_EQ(tick(0), "ca");
    EXPECT_EQ(tick(0), "");
}

TEST_F(TimerTest, EmptyingTheListLeavesTimersWithTheirOwners) {
    Callee* dropped = once(callee('a'), 0);
    Callee* started = every(callee('b'), 0);
    once(callee('c'), 0)->then = NSTimer::removeAllEntries;
    EXPECT_EQ(tick(0), "c");
    EXPECT_EQ(dropped->refCount, 1);
    // A started timer keeps the reference from startTimer() until stopTimer(), although its entry
    // is gone.
    EXPECT_EQ(started->refCount, 2);

    once(callee('d'), 0);
    started->stopTimer();
    EXPECT_EQ(tick(0), "d");
}

class DispatcherTest : public CallFixture {
protected:
    void TearDown() override {
        releaseAndClear(dispatcher);
        CallFixture::TearDown();
    }

    Callee* after(float delay, Callee* target) {
        dispatcher->callAfterDelay<&Callee::update>(target, delay);
        return target;
    }

    std::string update(float delta) {
        dispatcher->update(delta);
        return takeLog();
    }

    DelayedDispatcher* dispatcher = (new DelayedDispatcher)->init();
};

TEST_F(DispatcherTest, RunsWhatIsDueInTheOrderOfAdding) {
    after(0.25f, callee('a'));
    after(0.5f, callee('b'));
    // d waits for the next round although its delay is 0. The deltas are binary fractions, so 0.25
    // + 0.125 + 0.125 reaches b's 0.5 exactly.
    after(0, callee('c'))->then = [&] { after(0, callee('d')); };
    EXPECT_EQ(update(0.25f), "ac");
    EXPECT_EQ(update(0.125f), "d");
    EXPECT_EQ(update(0.125f), "b");
    EXPECT_EQ(dispatcher->dispatches->count(), 0);
}

TEST_F(DispatcherTest, CancelsOnlyTheOldestMatch) {
    // The inner call comes first, so the 1-second entry is the oldest and the one cancelled.
    Callee* twice = after(2, after(1, callee('a')));
    dispatcher->cancelCall<&Callee::update>(twice, NSS(U"another parameter"));
    dispatcher->cancelCall<&Callee::update>(twice);
    EXPECT_EQ(update(1), "");
    EXPECT_EQ(update(1), "a");
}

TEST_F(DispatcherTest, ACallMayCancelEverythingAndAddAnother) {
    after(0, callee('a'))->then = [&] {
        dispatcher->cancelAllDispatches();
        after(0, callee('c'));
    };
    after(0, callee('b'));
    EXPECT_EQ(update(1), "a");
    EXPECT_EQ(update(1), "c");
}

TEST_F(DispatcherTest, NothingRunsAfterACallHasFreedTheDispatcher) {
    // The round must end without reading the dispatcher again.
    after(0, callee('a'))->then = [&] { releaseAndClear(dispatcher); };
    after(0, callee('b'));
    EXPECT_EQ(update(1), "a");
}

TEST_F(DispatcherTest, CallsAMethodOfASecondBaseWithItsParameter) {
    struct Listener {
        void hear(NSString* text) { heard = text->utf8(); }
        std::string heard;
    };
    // Listener is the second base, so the call has to adjust the pointer from the NSObject to it.
    struct Scene : NSObject, Listener {};
    Scene* scene = autoreleased(new Scene);
    dispatcher->callAfterDelay<&Scene::hear>(scene, 0, NSS(U"hello"));
    update(0);
    EXPECT_EQ(scene->heard, "hello");
}

}  // namespace
