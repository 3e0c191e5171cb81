/*
 * Checks how events travel from GxSendEvent to the application frame and then to the current event
 * target, and how queued callbacks run. Recording subclasses write each handler call to one shared
 * log, so a test can compare the exact order across both receivers. The frame, the target and the
 * callback queue head are global state, which the fixture and the tests set up before sending
 * anything.
 */
#include <gmock/gmock.h>

#include "hollin/platform/runtime/app_frame.h"
#include "hollin/platform/runtime/views.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

template <class Base>
struct Recorder : Base {
    Recorder(Log& sharedLog, std::string ownName) : log(sharedLog), name(std::move(ownName)) {}

    void note(const std::string& what, int value) {
        log.push_back(name + " " + what + " " + std::to_string(value));
    }
    void EvKey(int key) override { note("key", key); }
    void EvKeyPress(int key) override { note("press", key); }
    void EvKeyRelease(int) override { this->CancelEventTarget(); }
    void EvPaint() override { note("paint", 0); }
    void EvPointerMove(GxPointerPos* at) override {
        // Packs three numbers into one: type 25 at x 12, y 34 becomes 250000 + 1200 + 34 = 251234.
        note("move", at->type * 10000 + at->x * 100 + at->y);
    }
    int PreEventProc(int, intptr_t, intptr_t) override { return consumes; }
    int DefEventProc(int type, intptr_t, intptr_t) override {
        note("other", type);
        return 9;
    }

    Log& log;
    std::string name;
    bool consumes = false;
};

class Events : public testing::Test {
protected:
    Events() {
        s_tGxAppInfo = &frame;
        target.SetEventTarget();
    }
    // The frame is a member and is about to be destroyed, so the global pointer to it must not
    // outlive the test.
    ~Events() override { s_tGxAppInfo = nullptr; }

    static void deliver(TGXCALLBACK* record) {
        GxSendEvent(GX_EVENT_CALLBACK, 0, reinterpret_cast<intptr_t>(record));
    }

    // Must be declared before the recorders, which keep a reference to it.
    Log log;
    Recorder<CGcxFrame> frame{log, "frame"};
    Recorder<CGxEventTargetT1> target{log, "target"};
};

TEST_F(Events, KeyPressReachesFrameThenTargetAndIsFollowedByKey) {
    GxSendEvent(GX_EVENT_KEY_PRESS, -5, 0);
    EXPECT_THAT(log,
                ElementsAre("frame press -5", "target press -5", "frame key -5", "target key -5"));
}

TEST_F(Events, PointerRecordReachesBoth) {
    GxSendEvent(GX_EVENT_POINTER_MOVE, 12, 34);
    EXPECT_THAT(log, ElementsAre("frame move 251234", "target move 251234"));
}

TEST_F(Events, FrameConsumesOnlyForItself) {
    frame.consumes = true;
    // The frame's own default handler is skipped, yet the target still gets the event, and the 9
    // is the target's result.
    EXPECT_EQ(frame.OnEvent(77, 0, 0), 9);
    EXPECT_THAT(log, ElementsAre("target other 77"));
}

TEST_F(Events, HandlerThatChangesTheTargetKeepsTheEventFromBoth) {
    struct Switcher : CGcxFrame {
        void EvPaint() override { next->SetEventTarget(); }
        CGxEventTargetT1* next = nullptr;
    } switcher;
    Recorder<CGxEventTargetT1> next(log, "next");
    s_tGxAppInfo = &switcher;
    switcher.next = &next;
    target.SetEventTarget();

    // The frame's paint handler switches targets midway, so neither the old nor the new one is
    // painted. Key 1 then reaches next, the release makes next cancel itself as target, and key 2
    // finds nobody.
    GxSendEvent(GX_EVENT_PAINT, 0, 0);
    GxSendEvent(GX_EVENT_KEY, 1, 0);
    GxSendEvent(GX_EVENT_KEY_RELEASE, 1, 0);
    GxSendEvent(GX_EVENT_KEY, 2, 0);
    EXPECT_THAT(log, ElementsAre("next key 1"));
}

TEST_F(Events, PostedEventsAreDropped) {
    EXPECT_EQ(GxPostEvent(GX_EVENT_PAINT, 0, 0), 0);
    deliver(nullptr);
    EXPECT_THAT(log, IsEmpty());
}

void count(void* counter) {
    ++*static_cast<int*>(counter);
}

TEST_F(Events, OnlyTheHeadOfTheCallbackQueueRuns) {
    int firstRuns = 0;
    int secondRuns = 0;
    CGxCallback first(count, &firstRuns);
    CGxCallback second;
    second.Set();
    EXPECT_FALSE(second.IsQueued());

    first.Set();
    TGXCALLBACK* const firstRecord = s_pcbHead;
    second.Set(count, &secondRuns);
    // Setting a queued callback again moves it to the end, so second is now the head and
    // delivering the first record does nothing.
    first.Set();
    deliver(firstRecord);
    EXPECT_EQ(firstRuns + secondRuns, 0);

    deliver(s_pcbHead);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_FALSE(second.IsQueued());
    deliver(firstRecord);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(s_pcbHead, nullptr);
}

TEST_F(Events, FixedRateRunnableSkipsEarlyDeliveriesAndDoesNotCatchUp) {
    support::HollinShell shell;
    struct Work : CGxCBRunnableC101 {
        Work() : CGxCBRunnableC101(100) {}
        int DoRunnable() override { return ++runs < 4; }
        int runs = 0;
    } work;
    work.SetRunnable();

    // Runs fall due on a fixed grid, not from the last run: at 110 ms the first is late, yet the
    // second comes at 200. The 1000 ms wait still yields a single run for its delivery. The fourth
    // run returns 0, which takes the work off the queue.
    const std::pair<int, int> waitsAndRuns[] = {{99, 0}, {11, 1}, {90, 2}, {1000, 3}, {0, 4}};
    for (const auto& [wait, runs] : waitsAndRuns) {
        shell.passTime(wait);
        deliver(s_pcbHead);
        EXPECT_EQ(work.runs, runs);
    }
    EXPECT_EQ(s_pcbHead, nullptr);
}

TEST_F(Events, ViewRedrawsThroughTheQueueAndLeavesItWhenDestroyed) {
    struct View : CGxViewT1 {
        void invalidate() { m_redraw.Set(); }
        void OnDraw() override { ++draws; }
        int draws = 0;
    };
    {
        View view;
        view.invalidate();
        deliver(s_pcbHead);
        EXPECT_EQ(view.draws, 1);
        // Left queued on purpose: the view's destruction must unlink the record, or the queue head
        // would point into a dead object.
        view.invalidate();
    }
    EXPECT_EQ(s_pcbHead, nullptr);
}

}  // namespace
