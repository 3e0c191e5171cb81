/*
 * Exercises the tree of controllers under the root: which screen is current, which view is shown,
 * and how frames, touches and the back key travel down to them. A fixture starts a shell and
 * builds one active screen with two logging views, and the tests compare the exact order of logged
 * events after each step. Changes of view take effect at once or through a transition, while a
 * plain deactivation waits for the next frame. The last test deletes a screen from inside its own
 * view's event.
 */
#include <gtest/gtest.h>

#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/foundation/containers/ns_set.h"
#include "ksr/engine/host/natives.h"
#include "tests/ksr/engine/app/logging_screens.h"
#include "tests/support/heap_watch.h"
#include "tests/support/ksr/puzzle_shell.h"
#include "tests/support/null_gl.h"

namespace support {
namespace {

class Screen : public ViewController {
public:
    explicit Screen(EventLog& log) : m_log(log) {}

    bool backButtonPressed() override {
        m_log.add("back");
        // False means that the key was not used, which lets a test tell a press that reached the
        // screen from one swallowed on the way, answered with true.
        return false;
    }

    bool touchesCancelledwithEvent(NSSet*, UIEvent*) override {
        m_log.add("cancelled");
        return true;
    }

    void onChildDeactivated(int id) override {
        // Logged before the base method runs, so whatever that method causes appears after this
        // entry.
        m_log.add("child ended", id);
        ViewController::onChildDeactivated(id);
    }

private:
    EventLog& m_log;
};

/// The root runs one screen, which has the views "a" and "b" and shows "a".
class Controllers : public testing::Test {
protected:
    Controllers() {
        shell.start();
        screen = addChild<Screen>(root(), 0, log);
        addView(*screen, 0, log, "a");
        addView(*screen, 1, log, "b");
        root().activateChild(0);
        screen->showView(0);
        // Drops the events of the setup, so each test starts with an empty log.
        log.take();
    }

    static NSSet* touchAt(float x, float y) {
        return NSSet::setWithObject(autoreleased(new UITouch)->initWithXY(x, y));
    }

    // Declared before the shell and therefore destroyed after it, because the screens and views
    // keep a reference to the log.
    EventLog log;
    PuzzleShell shell;
    Screen* screen = nullptr;
};

TEST_F(Controllers, ChangeViewsAtOnceWithoutATransition) {
    screen->showView(1);
    shell.frame();

    EXPECT_EQ(log.take(), (Events{"a hide", "b show", "b update 0.016", "b draw"}));
    EXPECT_EQ(root().previousGrab, nullptr);
    // Zero means that each matrix pushed during the frame was popped again.
    EXPECT_EQ(nullGlCounts().matrixDepth, 0);
}

TEST_F(Controllers, AFrameOfAStandingScreenAllocatesNothing) {
    // A plain View is used because a LoggingView allocates strings for each event. The one frame
    // before the counter starts keeps the costs of first showing it out of the count.
    addView<View>(*screen, 2);
    screen->showView(2);
    shell.frame();

    const AllocationCounter allocations;
    shell.run(100);
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(Controllers, AChildEndsAfterTheUpdateAndItsParentShowsItsViewAgain) {
    ViewController* child = addChild(*screen, 4);
    addView(*child, 0, log, "c");
    EXPECT_TRUE(screen->checkNoChildsActive());

    screen->activateChild(4);
    child->showView(0);
    // Only marks the child. It stays current, and its parent stays paused, until the next frame.
    child->deactivate();
    EXPECT_EQ(screen->state, CONTROLLER_PAUSED);
    EXPECT_EQ(root().getCurrentController(), child);
    EXPECT_FALSE(screen->checkNoChildsActive());
    EXPECT_FALSE(root().checkNoChildsActive()) << "a paused child counts";

    shell.frame();
    // The child still gets its update but no draw: it ends in between, and the parent's view is
    // drawn in the same frame without an update of its own.
    EXPECT_EQ(log.take(), (Events{"a hide", "c show", "c update 0.016", "c hide", "child ended 4",
                                  "a show", "a draw"}));
    EXPECT_EQ(root().getCurrentController(), screen);
    EXPECT_EQ(screen->activeChild(), nullptr);
    EXPECT_TRUE(screen->checkNoChildsActive());
}

TEST_F(Controllers, AControllerWithoutAViewDrawsNothingAndTakesNoTouch) {
    screen->hideActiveView();
    screen->pause();
    screen->unpause();
    shell.frame();

    EXPECT_FALSE(root().touchesBeganwithEvent(touchAt(1, 1), nullptr));
    // Pausing and unpausing must not bring back a view that was hidden explicitly.
    EXPECT_EQ(log.take(), Events{"a hide"});
    EXPECT_TRUE(shell.menu());
}

TEST_F(Controllers, OnlyTheFirstTouchOfASetReachesTheView) {
    NSSet* touches = touchAt(1, 2);
    touches->addObject(autoreleased(new UITouch)->initWithXY(3, 4));

    EXPECT_TRUE(screen->touchesMovedwithEvent(touches, nullptr));
    EXPECT_FALSE(screen->touchesMovedwithEvent(NSSet::set(), nullptr));
    EXPECT_FALSE(screen->touchesMovedwithEvent(nullptr, nullptr));
    EXPECT_EQ(log.take(), Events{"a move 1 2"});
}

TEST_F(Controllers, TouchesAreTurnedByTheOrientation) {
    for (const int orientation : {0, 1, 2, 3}) {
        Application::sharedAppSettings()->setInt(APP_SETTING_ORIENTATION, orientation);
        SCREEN_WIDTH = orientation < 2 ? 320 : 480;
        SCREEN_HEIGHT = orientation < 2 ? 480 : 320;
        screen->touchesBeganwithEvent(touchAt(10, 20), nullptr);
    }
    // The touch is (10, 20) each time. Orientation 1 mirrors both axes: 320 - 10 = 310 and 480 -
    // 20 = 460. Orientation 2 gives (480 - 20, 10) and orientation 3 gives (20, 320 - 10).
    EXPECT_EQ(log.take(),
              (Events{"a down 10 20", "a down 310 460", "a down 460 10", "a down 20 310"}));
}

TEST_F(Controllers, SuspensionStopsInputButNotFrames) {
    root().suspend();

    EXPECT_FALSE(root().touchesBeganwithEvent(touchAt(1, 1), nullptr));
    EXPECT_TRUE(shell.back());
    EXPECT_TRUE(root().touchesCancelledwithEvent(nullptr, nullptr));
    shell.frame();
    root().resume();
    EXPECT_FALSE(shell.back());

    // The back key was pressed twice but is logged once, after the frame: the press during the
    // suspension was answered without reaching the screen.
    EXPECT_EQ(log.take(), (Events{"cancelled", "a update 0.016", "a draw", "back"}));
}

TEST_F(Controllers, ATransitionSwallowsInputAndUpdatesUntilItsLastFrameIsDrawn) {
    root().setViewTransition(TRANSITION_FADE_BLACK);
    screen->showView(1);
    // Each view is drawn once while the transition is set up, the new one even before its show.
    EXPECT_EQ(log.take(), (Events{"a draw", "a hide", "b draw", "b show"}));

    EXPECT_TRUE(root().touchesBeganwithEvent(touchAt(1, 1), nullptr));
    EXPECT_TRUE(shell.back());
    shell.run(288);
    // Two ticks without a draw between them: "b" must get no update from either, since the
    // transition ends only with its last draw.
    shell.call(KSR_RENDERER(nativeTick), 16);
    shell.call(KSR_RENDERER(nativeTick), 16);
    shell.call(KSR_RENDERER(nativeRender));
    EXPECT_EQ(log.take(), Events{});
    EXPECT_EQ(root().previousGrab, nullptr);
    EXPECT_EQ(root().nextGrab, nullptr);

    shell.frame();
    EXPECT_EQ(log.take(), (Events{"b update 0.016", "b draw"}));
}

TEST_F(Controllers, ADeactivationIsCarriedOutDuringATransitionToo) {
    root().setViewTransition(TRANSITION_CROSSFADE);
    screen->showView(1);
    screen->deactivate();
    // A single frame removes the screen while the transition is still running, so the deactivation
    // does not wait for its end.
    shell.frame();

    EXPECT_EQ(root().getCurrentController(), &root());
    EXPECT_TRUE(root().isTransitionRunning());
}

TEST_F(Controllers, TheRootAloneTakesNoInput) {
    screen->deactivateImmediately();

    EXPECT_FALSE(shell.back());
    EXPECT_FALSE(root().touchesBeganwithEvent(touchAt(1, 1), nullptr));
}

TEST_F(Controllers, AViewOutlivesTheEventInWhichItsScreenIsDeleted) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"c update 0.016", [&] { shell.frame(); }},
        {"c draw", [&] { shell.call(KSR_RENDERER(nativeRender)); }},
        {"c up 5 6",
         [&] {
             shell.up({5, 6});
         }},
    };
    for (const auto& [event, cause] : cases) {
        ViewController* doomed = addChild(root(), 1);
        LoggingView* view = addView(*doomed, 0, log, "c");
        doomed->activate();
        doomed->showView(0);
        // The view and its controller are both deleted while the view is still inside its event.
        // The view reads its own label and log afterwards, so the logged event shows that it was
        // kept alive until then.
        view->duringNextEvent = [doomed] {
            doomed->deleteView(0);
            root().deleteChild(1);
        };
        log.take();

        cause();
        shell.frame();
        // Exactly one event: in the first case the update is not followed by a draw, and the extra
        // frame must not reach the deleted view.
        EXPECT_EQ(log.take(), Events{event});
        EXPECT_EQ(root().getCurrentController(), nullptr);
    }
}

}  // namespace
}  // namespace support
