/*
 * Checks a scrolling window: how touches reach the content, how dragging, overscroll and inertia
 * move it, and how it snaps to scroll points. The fixture is the delegate of both the container
 * and the button inside, so one log shows the order of target, arrival and press events. Tests
 * send touches and then run updates by count, with 60 of them making one second.
 */
#include "ksr/engine/scene/widgets/scrollable_container.h"

#include <gmock/gmock.h>

#include "ksr/engine/scene/widgets/button.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using support::SceneStage;
using testing::ElementsAre;
using testing::IsEmpty;

/// A window of 320 x 100 onto content 960 wide, with a button of 100 x 100 at its start.
class ScrollingTest : public testing::Test,
                      public ScrollableContainerProtocol,
                      public ButtonDelegate {
protected:
    ScrollingTest() {
        // The content can scroll horizontally from 0 to 960 - 320 = 640, and vertically not at
        // all.
        strip->initWithWidthHeightContainerWidthHeight(320, 100, 960, 100);
        strip->delegate = this;
        button->initWithUpElementDownElementandID(SceneStage::makeElement({0, 0, 100, 100}),
                                                  SceneStage::makeElement({0, 0, 100, 100}), 7);
        button->delegate = this;
        strip->addChild(button);
        strip->draw();
    }

    void scrollableContainerreachedScrollPoint(ScrollableContainer*, int point) override {
        heard.push_back("reached " + std::to_string(point));
    }
    void scrollableContainerchangedTargetScrollPoint(ScrollableContainer*, int point) override {
        heard.push_back("target " + std::to_string(point));
    }
    void onButtonPressed(int /*id*/) override { heard.push_back("pressed"); }

    void addPoints(std::initializer_list<float> scrolls) {
        strip->turnScrollPointsOnWithCapacity(static_cast<int>(scrolls.size()));
        for (const float scroll : scrolls) {
            strip->addScrollPointAtXY(scroll, 0);
        }
    }

    /// The time passed in is nonsense on purpose: motion goes by the fixed step.
    void updates(int count) {
        for (int i = 0; i < count; ++i) {
            strip->update(5);
        }
    }

    /// Lifts the finger after it has rested for that many updates.
    void drag(std::initializer_list<float> steps, int rest) {
        // Starts to the right of the button, so that dragging adds no presses to the log.
        float finger = 200;
        strip->onTouchDownXY(finger, 50);
        for (const float step : steps) {
            strip->onTouchMoveXY(finger += step, 50);
        }
        // The length of the rest decides what the release means: after 10 updates the speed has
        // gone, while with none the drag counts as a flick.
        updates(rest);
        strip->onTouchUpXY(finger, 50);
    }

    float scroll() const { return strip->getScroll().x; }

    SceneStage stage;
    ScrollableContainer* strip = autoreleased(new ScrollableContainer);
    Button* button = autoreleased(new Button);
    std::vector<std::string> heard;
};

// The touch is held back at first: after 5 updates the button is still up, after 7 it is down. The
// bottom edge at y = 100 is already outside the window.
TEST_F(ScrollingTest, ARestingFingerReachesTheContentAfterTheDelay) {
    EXPECT_FALSE(strip->onTouchDownXY(50, 100));
    EXPECT_TRUE(strip->onTouchDownXY(50, 50));
    updates(5);
    EXPECT_EQ(button->state, BUTTON_UP);
    updates(2);
    EXPECT_EQ(button->state, BUTTON_DOWN);
    strip->onTouchUpXY(50, 50);
    EXPECT_THAT(heard, ElementsAre("pressed"));
}

// Lifting before the delay is over hands the press over at once, but the button stays down so that
// it can be seen. The release comes between the 11th and 13th update, around 12 / 60 of a second.
TEST_F(ScrollingTest, AShortTapPressesAtOnceAndReleasesAFifthOfASecondLater) {
    strip->onTouchDownXY(50, 50);
    updates(3);
    strip->onTouchUpXY(50, 50);
    updates(11);
    EXPECT_EQ(button->state, BUTTON_DOWN);
    updates(2);
    EXPECT_THAT(heard, ElementsAre("pressed"));
}

TEST_F(ScrollingTest, ADragCancelsAPendingTouchAndOnRequestAlsoAPassedOne) {
    // Moves vertically, where nothing can scroll, so the button stays under the finger. Emptying
    // the log on return lets the next call start afresh.
    const auto pressSurvives = [this](int wait, float distance) {
        strip->onTouchDownXY(50, 50);
        updates(wait);
        strip->onTouchMoveXY(50, 50 + distance);
        updates(10);
        strip->onTouchUpXY(50, 50 + distance);
        return !std::exchange(heard, {}).empty();
    };
    strip->touchCancelDistance = 15;
    // The limit of 15 itself is still allowed. After 10 updates the button already has the touch,
    // and then distance alone no longer cancels it.
    EXPECT_TRUE(pressSurvives(0, 15));
    EXPECT_FALSE(pressSurvives(0, 16));
    EXPECT_TRUE(pressSurvives(10, 30));
    strip->cancelTouchOnDrag = true;
    EXPECT_FALSE(pressSurvives(10, 30));
}

TEST_F(ScrollingTest, ContentThatTakesTheTouchCanKeepItFromScrolling) {
    // With no delay the button gets the touch at once, before the move arrives.
    strip->touchDelay = 0;
    strip->stopOnChildTouchDown = true;
    strip->onTouchDownXY(50, 50);
    strip->onTouchMoveXY(30, 50);
    EXPECT_EQ(button->state, BUTTON_DOWN);
    EXPECT_EQ(scroll(), 0);
}

// One move shifts the content by at most 40, so the 100 counts as 40. Calling moveContainerBy
// directly has no such limit, only the edges, and returns the distance really moved.
TEST_F(ScrollingTest, AMoveIsLimitedAndStopsAtTheEdges) {
    drag({-100}, 10);
    EXPECT_EQ(scroll(), 40);
    drag({40, 40}, 10);
    EXPECT_EQ(scroll(), 0);
    EXPECT_EQ(strip->moveContainerBy({-1000, -20}), (Vector{-640, 0}));
}

// The first 20 start at the edge and count in full, the next 20 are already beyond it and count
// half, which gives -30. On release the content returns at 5 times the overscroll plus 50 per
// second, here 200 / 60 in the first update.
TEST_F(ScrollingTest, OverscrollFollowsAtHalfSpeedAndSpringsBack) {
    strip->canOverscrollX = true;
    drag({20, 20}, 10);
    EXPECT_EQ(scroll(), -30);
    updates(1);
    EXPECT_FLOAT_EQ(scroll(), -30 + (30 * 5 + 50) / 60.0f);
    updates(60);
    EXPECT_EQ(scroll(), 0);
    strip->setScroll({700, 0});
    updates(60);
    EXPECT_EQ(scroll(), 640);
}

// An update first takes 2 / 60 off the speed and then moves by what is left. Such decay alone
// would leave about 8 after 100 updates, so the exact zero comes from a cut-off at low speed.
TEST_F(ScrollingTest, AFlickCoastsSlowsDownAndStops) {
    drag({-10}, 3);
    EXPECT_NEAR(strip->speed.x, -250, 0.01);
    updates(1);
    EXPECT_NEAR(strip->speed.x, -250 * 58 / 60.0, 0.01);
    EXPECT_NEAR(scroll(), 10 + 250 * 58 / 3600.0, 0.01);
    updates(100);
    EXPECT_EQ(strip->speed, vectZero);
}

// The slow release at 100 is closer to 0 than to 320 and goes back. The same distance as a flick
// goes on to 320, and a flick of only 10 the other way leaves 320 for 0, although 320 is nearer.
TEST_F(ScrollingTest, ASlowReleaseSnapsToTheNearestPointAndAFlickToTheNext) {
    addPoints({0, 320, 640});
    strip->minFlickSpeed = 5;
    drag({-40, -40, -20}, 10);
    updates(200);
    EXPECT_EQ(scroll(), 0);
    drag({-40, -40, -20}, 0);
    updates(200);
    EXPECT_EQ(scroll(), 320);
    drag({10}, 0);
    updates(200);
    EXPECT_THAT(heard, ElementsAre("target 0", "reached 0", "target 1", "reached 1", "target 0",
                                   "reached 0"));
}

TEST_F(ScrollingTest, SnappingAfterInertiaCoastsPastPointsFirst) {
    addPoints({0, 100, 640});
    strip->snapAfterInertia = true;
    drag({-15}, 0);
    // No target is chosen at the release; that waits until the coasting is over, so the point at
    // 100 is passed without an event.
    EXPECT_THAT(heard, IsEmpty());
    updates(400);
    EXPECT_THAT(heard, ElementsAre("target 2", "reached 2"));
}

TEST_F(ScrollingTest, PlacingAndGlidingAnnounceOnlyTheArrival) {
    addPoints({0, 320, 640});
    strip->placeToScrollPoint(2);
    EXPECT_EQ(scroll(), 640);
    strip->moveToScrollPointmoveMultiplier(1, 0.5f);
    updates(1);
    // The first step is the multiplier times 4 times the remaining distance of 320, for one
    // sixtieth of a second.
    EXPECT_FLOAT_EQ(scroll(), 640 - 0.5f * 4 * 320 / 60);
    updates(200);
    EXPECT_THAT(heard, ElementsAre("reached 2", "reached 1"));
    strip->show();
    EXPECT_EQ(scroll(), 0);
}

// The only place is taken by a point at 700, beyond the largest scroll of 640, so the one at 0
// finds no room. Otherwise the slow release at 30 would snap back to it. Calls with indices -1 and
// 1 change nothing and announce nothing.
TEST_F(ScrollingTest, PointsThatDoNotExistOrCannotBeReachedAreLeftAlone) {
    addPoints({700});
    strip->addScrollPointAtXY(0, 0);
    strip->placeToScrollPoint(-1);
    strip->moveToScrollPointmoveMultiplier(1, 1);
    drag({-30}, 10);
    updates(10);
    EXPECT_EQ(scroll(), 30);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
