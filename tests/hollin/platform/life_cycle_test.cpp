/*
 * Drives the application from start to destruction and checks which events reach it.
 * `HollinDriver` plays the Java side with frames, keys, taps, pauses and surfaces; the test card
 * answers with a report for each event, which the shell records as a call. `reports()` takes these
 * out, so each look shows only what is new.
 */
#include <gmock/gmock.h>

#include "hollin/platform/runtime/app_frame.h"
#include "tests/hollin/platform/test_card.h"
#include "tests/support/hollin/hollin_driver.h"
#include "tests/support/null_gl.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifeCycle : public testing::Test {
protected:
    // The flag is global and would make the next test's application refuse to start as well.
    ~LifeCycle() override { g_testCardRefusesToStart = false; }

    /// What the application has reported since the last look.
    std::vector<std::string> reports() {
        std::vector<std::string> texts;
        for (const support::JavaCall& call : std::exchange(shell.calls, {})) {
            texts.push_back(call.text(0));
        }
        return texts;
    }

    support::HollinShell shell;
    support::HollinDriver game{shell};
};

// The card's timer is set to 66 ms: 65 pass without a tick, and one more brings it.
TEST_F(LifeCycle, TicksInTheFirstFrameAtItsTime) {
    game.start();
    game.frame(65);
    EXPECT_THAT(reports(), ElementsAre("heap", "start"));
    game.frame(1);
    EXPECT_THAT(reports(), ElementsAre("tick"));
}

// The second start of the surface adds a texture and deletes none, hence two. The tick is not
// repeated, since the card arms its timer just once, at its start.
TEST_F(LifeCycle, NewSurfaceBuildsATextureButDoesNotRestart) {
    support::nullGlCounts() = {};
    game.start();
    game.run(100);
    game.pause();
    game.resume();
    game.run(100);
    EXPECT_THAT(reports(), ElementsAre("heap", "start", "tick", "suspend", "resume"));
    EXPECT_EQ(support::nullGlCounts().liveTextures, 2);
}

TEST_F(LifeCycle, DestroyFreesTheWholeFrameAndInitStartsAfresh) {
    game.start();
    game.stop();
    EXPECT_EQ(GxGetFrameT1(), nullptr);
    // No frame is left to receive this tap, so it must vanish without a report.
    game.tap(1, 1);
    EXPECT_THAT(reports(), ElementsAre("heap", "start", "stop", "freed"));

    game.start();
    game.run(100);
    EXPECT_THAT(reports(), ElementsAre("heap", "start", "tick"));
}

TEST_F(LifeCycle, ClickIsAPressAndAReleaseWithoutItsSecondParameter) {
    game.start();
    reports();
    // The card reports key plus second parameter. A 77 passed on would show as -16 + 77 = 61.
    game.sendEvent(GX_EVENT_KEY_CLICK, MC_KEY_BACK, 77);
    EXPECT_THAT(reports(), ElementsAre("press -16", "release -16"));
}

TEST_F(LifeCycle, ANumberFromJavaIsNeverFollowedAsACallback) {
    game.start();
    reports();
    // Treating 0x1234 as an address and calling it would crash the test.
    game.sendEvent(GX_EVENT_CALLBACK, 0, 0x1234);
    EXPECT_THAT(reports(), IsEmpty());
}

// The heap is created before the frame is asked for, so that report remains the only one.
TEST_F(LifeCycle, WithoutAFrameEverythingIsIgnored) {
    g_testCardRefusesToStart = true;
    game.start();
    game.key(MC_KEY_SELECT);
    game.pause();
    game.stop();
    EXPECT_THAT(reports(), ElementsAre("heap"));
}

TEST_F(LifeCycle, SurfaceWithoutHeightDrawsNothing) {
    support::nullGlCounts() = {};
    game.start(480, 0);
    game.run(100);
    EXPECT_EQ(support::nullGlCounts().drawCalls, 0);
}

}  // namespace
