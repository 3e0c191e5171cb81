/*
 * Checks how timelines move an element: transitions, parallel tracks, looping, actions, quad
 * sequences and callbacks that interfere with a running update. The fixture is the delegate and
 * logs the events it hears in order. Most tests build a timeline from key frames, play it and
 * sample a property after equal time steps. The time in a key frame counts from the previous key
 * of its track.
 */
#include "ksr/engine/scene/timeline/timeline.h"

#include <gmock/gmock.h>

#include <functional>

#include "ksr/engine/foundation/objects/autorelease_pool.h"
#include "ksr/engine/scene/image/animation.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Shares the log with key frame indices, so it has to lie outside their range.
constexpr int kFinished = -1;

class TimelineTest : public testing::Test, protected support::SceneStage, public TimelineDelegate {
protected:
    void timelinereachedKeyFramewithIndex(Timeline*, KeyFrame*, int index) override { hear(index); }
    void timelineFinished(Timeline*) override { hear(kFinished); }

    void hear(int event) {
        // Logged before the callback runs, so an event that frees or replaces the timeline is
        // still recorded.
        heard.push_back(event);
        if (onEvent) {
            onEvent(event);
        }
    }

    Timeline* play(std::initializer_list<KeyFrame> keys, TimelineLoopType loop = TIMELINE_NO_LOOP) {
        Timeline* timeline = Timeline::create(keys, loop);
        // Has to be set before playing: a timeline whose segments take no time reports its events
        // from within playTimeline.
        timeline->delegate = this;
        // Reusing ID 0 lets a test call play again for a new timeline on the same element.
        element->addTimelinewithID(timeline, 0);
        element->playTimeline(0);
        return timeline;
    }

    /// The value now and after each update.
    template <class Value>
    std::vector<Value> trace(const Value& value, float delta, int updates) {
        // The parameter is a reference to a live field, so reading it after an update gives the
        // new value. The result has one entry more than there are updates.
        std::vector<Value> values{value};
        for (int i = 0; i < updates; ++i) {
            element->update(delta);
            values.push_back(value);
        }
        return values;
    }

    // For steps such as 0.4 that binary floats can't hold exactly; tests with steps of 0.25 or 0.5
    // compare exactly.
    static auto near(const std::vector<float>& values) {
        return Pointwise(FloatNear(1e-4f), values);
    }

    KeyFrame showQuad(int quad, float after) {
        return makeSingleAction(element, ACTION_SET_DRAWQUAD, quad, 0, after);
    }

    Animation* element = Animation_create(makeSheet({}));
    std::vector<int> heard;
    std::function<void(int)> onEvent;
};

// The key frame being approached supplies the transition. A quarter of the way, easing in gives
// 0.25² = 6.25 %, easing out 1 - 0.75² = 43.75 %, and the immediate one holds the old value until
// the end. The starting key frame is not reported.
TEST_F(TimelineTest, TransitionsShapeTheMovementAndEndOnTheKeyFrame) {
    const std::pair<FrameTransition, std::vector<float>> cases[] = {
        {FRAME_TRANSITION_LINEAR, {0, 25, 50, 75, 100}},
        {FRAME_TRANSITION_EASE_IN, {0, 6.25f, 25, 56.25f, 100}},
        {FRAME_TRANSITION_EASE_OUT, {0, 43.75f, 75, 93.75f, 100}},
        {FRAME_TRANSITION_IMMEDIATE, {0, 0, 0, 0, 100}},
    };
    for (const auto& [transition, xs] : cases) {
        heard.clear();
        Timeline* timeline = play({positionKey({0, 0}, 0), positionKey({100, 0}, 1, transition)});
        EXPECT_EQ(trace(element->x, 0.25f, 4), xs);
        EXPECT_EQ(timeline->state, TIMELINE_STOPPED);
        EXPECT_THAT(heard, ElementsAre(1, kFinished));
    }
}

// The rotation track begins at 1 second, so at 0.5 it leaves the element alone while scale and
// colour are halfway in time. At 1.25 it is a quarter through its own range, at 12.5.
TEST_F(TimelineTest, TracksRunSideBySideEachInItsOwnRange) {
    play({scaleKey(1, 0), scaleKey({3, 5}, 1), rotationKey(10, 1), rotationKey(20, 1),
          colorKey(transparentRGBA, 0), colorKey({1, 0.5f, 0, 1}, 1, FRAME_TRANSITION_EASE_IN)});
    element->update(0.5f);
    EXPECT_EQ((Vector{element->scaleX, element->scaleY}), (Vector{2, 3}));
    EXPECT_EQ(element->color, (RGBAColor{0.25f, 0.125f, 0, 0.25f}));
    EXPECT_THAT(trace(element->rotation, 0.75f, 2), ElementsAre(0, 12.5f, 20));
}

// Of the 0.7 seconds, 0.5 finish the first segment and 0.2 go into the second: 50 - 50 * 0.4 = 30.
TEST_F(TimelineTest, OvershootCarriesIntoTheNextSegment) {
    play({rotationKey(0, 0), rotationKey(50, 0.5f), rotationKey(0, 0.5f)});
    EXPECT_THAT(trace(element->rotation, 0.7f, 1), near({0, 30}));
}

TEST_F(TimelineTest, RelativeTrackAddsToWhereTheElementWas) {
    element->x = 7;
    element->addTimeline(Timeline::create({positionKey({0, 0}, 0), positionKey({10, 0}, 1)}));
    element->getTimeline(0)->getTrack(TRACK_POSITION)->relative = true;
    element->playTimeline(0);
    EXPECT_THAT(trace(element->x, 0.5f, 2), ElementsAre(7, 12, 17));
}

// The fourth step takes the time from 0.8 to 1.2, which wraps to 0.2. The last update passes the
// end for the second time and so uses up the limit of two loops.
TEST_F(TimelineTest, ReplayWrapsUntilItsLoopsRunOut) {
    Timeline* timeline = play({rotationKey(0, 0), rotationKey(10, 1)}, TIMELINE_REPLAY);
    timeline->loopsLimit = 2;
    EXPECT_THAT(trace(timeline->time, 0.4f, 4), near({0, 0.4f, 0.8f, 0.2f, 0.6f}));
    EXPECT_NEAR(element->rotation, 6, 1e-4);
    element->update(0.5f);
    EXPECT_THAT(heard, ElementsAre(1, 1, kFinished));
}

// One loop is the way there and back, 1.5 seconds. The key frames at the turning points are
// reported once per turn, and the timeline finishes on its second return to the start.
TEST_F(TimelineTest, PingPongCountsEachReturn) {
    Timeline* timeline =
        play({rotationKey(0, 0), rotationKey(8, 0.5f), rotationKey(10, 0.25f)}, TIMELINE_PING_PONG);
    timeline->loopsLimit = 2;
    EXPECT_THAT(trace(element->rotation, 0.25f, 7), ElementsAre(0, 4, 8, 10, 8, 4, 0, 4));
    trace(element->rotation, 0.25f, 9);
    EXPECT_THAT(heard, ElementsAre(1, 2, 1, 0, 1, 2, 1, 0, kFinished));
}

TEST_F(TimelineTest, SegmentWithoutDurationEndsOnItsKeyFrameAtOnce) {
    play({rotationKey(5, 0), rotationKey(90, 0, FRAME_TRANSITION_EASE_OUT)});
    EXPECT_EQ(element->rotation, 90);
    EXPECT_THAT(heard, ElementsAre(1, kFinished));

    // At 1 second the track reaches 10 and goes straight on to 50 in the same update.
    play({rotationKey(0, 0), rotationKey(10, 1), rotationKey(50, 0), rotationKey(60, 1)});
    EXPECT_THAT(trace(element->rotation, 0.5f, 4), ElementsAre(0, 5, 50, 55, 60));
}

// The track has room for one key frame, so the 90 is dropped. The remaining 45 is applied once its
// time of 1 second has passed, and not before.
TEST_F(TimelineTest, SurplusKeyFramesAreRefusedAndASingleOneIsAConstant) {
    Timeline* timeline = autoreleased(new Timeline)->initWithMaxKeyFramesOnTrack(1);
    timeline->addKeyFrame(rotationKey(45, 1));
    timeline->addKeyFrame(rotationKey(90, 1));
    element->playTimeline(element->addTimeline(timeline));
    EXPECT_THAT(trace(element->rotation, 0.75f, 3), ElementsAre(0, 0, 45, 45));
}

// The actions are due at 0.5, 0.6, 0.7 and 0.8 seconds, so the second update, from 0.45 to 0.9,
// meets them all in order. The one without a target changes nothing, but its key frame is still
// reported.
TEST_F(TimelineTest, EveryActionDueRunsAndOneWithoutTargetIsSkipped) {
    play({showQuad(1, 0.5f), makeSingleAction(element, ACTION_SET_VISIBLE, 0, 0, 0.1f),
          makeSingleAction(nullptr, ACTION_SET_VISIBLE, 0, 1, 0.1f), showQuad(2, 0.1f)});
    EXPECT_THAT(trace(element->quadToDraw, 0.45f, 2), ElementsAre(-1, -1, 2));
    EXPECT_FALSE(element->visible);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, kFinished));
}

TEST_F(TimelineTest, JumpOnANewTimelineResumesFromThere) {
    Timeline* timeline = Timeline::create({showQuad(0, 0), showQuad(1, 1), showQuad(2, 1)});
    element->addTimeline(timeline);
    timeline->jumpToTrackKeyFrame(TRACK_ACTION, 1);
    EXPECT_EQ(timeline->state, TIMELINE_PAUSED);
    // Starting from the beginning would show quad 0; the paused timeline goes on from the key
    // frame it jumped to.
    timeline->playTimeline();
    EXPECT_EQ(element->quadToDraw, 1);
    EXPECT_EQ(timeline->state, TIMELINE_PLAYING);
}

// The event at 1 second starts timeline 1, which shows quad 7 at once. The rest of the old
// timeline's update must not write over that. Timeline 1 has no delegate and so adds nothing to
// the log.
TEST_F(TimelineTest, TimelineThatItsDelegateReplacesStopsOnTheSpot) {
    element->addTimelinewithID(Timeline::create({showQuad(7, 0), showQuad(8, 9)}), 1);
    onEvent = [&](int) { element->playTimeline(1); };
    play({showQuad(0, 0), showQuad(1, 1), showQuad(2, 1)}, TIMELINE_REPLAY);
    element->update(1.25f);
    EXPECT_EQ(element->quadToDraw, 7);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(TimelineTest, DelegateMayFreeTheTimelineAndItsElement) {
    for (const int fatalEvent : {1, kFinished}) {
        element = retained(Animation_create(nullptr));
        play({rotationKey(0, 0), rotationKey(1, 1), rotationKey(2, 1), showQuad(0, 2)});
        // Drops the pool's references. The test then holds the only one to the element, and the
        // element the only one to the timeline, so the callback really destroys both in the middle
        // of update, which must not touch either afterwards.
        NSAutoReleasePool::performAutorelease();
        onEvent = [&](int event) {
            if (event == fatalEvent) {
                element->removeTimeline(0);
                releaseAndClear(element);
            }
        };
        element->update(2);
        EXPECT_EQ(element, nullptr);
    }
}

// Playing shows the first quad before any update, hence the leading 4. IDs are handed out in order
// from 0.
TEST_F(TimelineTest, FrameSequencesFollowTheirLoopType) {
    const std::pair<TimelineLoopType, std::vector<int>> cases[] = {
        {TIMELINE_NO_LOOP, {4, 5, 6, 6, 6, 6}},
        // The first frame shows only once the time has wrapped, in the same update as the second.
        {TIMELINE_REPLAY, {4, 5, 6, 6, 5, 6}},
        {TIMELINE_PING_PONG, {4, 5, 6, 5, 4, 5}},
    };
    int id = 0;
    for (const auto& [loop, quads] : cases) {
        EXPECT_EQ(element->addAnimationDelayLoopFirstLast(0.1f, loop, 4, 6), id);
        element->playTimeline(id++);
        EXPECT_EQ(trace(element->quadToDraw, 0.1f, 5), quads) << loop;
    }
}

// Quad 1 appears after 0.5 seconds instead of 0.25. Another 0.5 after the end of the first
// sequence the second one starts with 10, and its pause at index 2 holds quad 12, so 13 and 14 are
// never shown.
TEST_F(TimelineTest, SequenceWaitsChainsAndPauses) {
    element->addAnimationWithDelayLoopedCountSequence(0.25f, false, {3, 1});
    element->addAnimationDelayLoopFirstLast(0.25f, TIMELINE_NO_LOOP, 10, 14);
    element->setDelayatIndexforAnimation(0.5f, 1, 0);
    element->switchToAnimationatEndOfAnimationDelay(1, 0, 0.5f);
    element->setPauseAtIndexforAnimation(2, 1);
    element->playTimeline(0);
    EXPECT_THAT(trace(element->quadToDraw, 0.25f, 8), ElementsAre(3, 3, 1, 1, 10, 11, 12, 12, 12));
    EXPECT_EQ(element->getCurrentTimeline()->state, TIMELINE_PAUSED);
}

}  // namespace
