/*
 * Builds picture sequences as timelines whose action keys each tell the animation which quad to
 * draw. The range and list forms all lead to the one method that takes a vector of quads, which
 * fills a timeline and stores it under an id. The remaining methods look up a stored timeline by
 * that id to change or extend it, so the sequence has to be added first; an unknown id is ignored.
 * Adding a sequence does not start it: that takes playTimeline, either directly or through an
 * action.
 */
#include "ksr/engine/scene/image/animation.h"

#include <algorithm>
#include <numeric>

#include "ksr/engine/foundation/containers/dynamic_array.h"

namespace {

/// Room for holding a replay's last frame, and for a switch to another sequence.
constexpr int kSpareKeyFrames = 2;

}  // namespace

int Animation::addAnimationDelayLoopFirstLast(float delay, TimelineLoopType loop, int first,
                                              int last) {
    // Takes the slot after the last one, so unlike addTimeline it does not fill gaps.
    const int id = timelines->count();
    addAnimationWithIDDelayLoopFirstLast(id, delay, loop, first, last);
    return id;
}

void Animation::addAnimationWithIDDelayLoopFirstLast(int id, float delay, TimelineLoopType loop,
                                                     int first, int last) {
    addAnimationWithIDDelayLoopCountFirstLastArgumentList(id, delay, loop, first, last);
}

int Animation::addAnimationWithDelayLoopedCountSequence(float delay, bool looped,
                                                        const std::vector<int>& quads) {
    const int id = timelines->count();
    addAnimationWithIDDelayLoopCountSequence(id, delay, looped ? TIMELINE_REPLAY : TIMELINE_NO_LOOP,
                                             quads);
    return id;
}

void Animation::addAnimationWithIDDelayLoopCountSequence(int id, float delay, TimelineLoopType loop,
                                                         const std::vector<int>& quads) {
    addAnimationWithIDDelayLoopCountFirstLastArgumentList(id, delay, loop, quads);
}

void Animation::addAnimationWithIDDelayLoopCountFirstLastArgumentList(int id, float delay,
                                                                      TimelineLoopType loop,
                                                                      int first, int last) {
    // Both ends are included: 3 to 6 gives four quads. If last lies below first, only first is
    // shown.
    std::vector<int> quads(std::max(last - first + 1, 1));
    std::iota(quads.begin(), quads.end(), first);
    addAnimationWithIDDelayLoopCountFirstLastArgumentList(id, delay, loop, quads);
}

void Animation::addAnimationWithIDDelayLoopCountFirstLastArgumentList(
    int id, float delay, TimelineLoopType loop, const std::vector<int>& quads) {
    const int count = static_cast<int>(quads.size());
    Timeline* timeline = autoreleased(new Timeline);
    timeline->initWithMaxKeyFramesOnTrack(count + kSpareKeyFrames);
    KeyFrame frame;
    for (int i = 0; i < count; ++i) {
        // Offsets count from the previous key, and the first quad appears at once: four quads at
        // 0.1 start at 0, 0.1, 0.2 and 0.3 seconds.
        frame = makeSingleAction(this, ACTION_SET_DRAWQUAD, quads[i], 0, i == 0 ? 0 : delay);
        timeline->addKeyFrame(frame);
    }
    if (loop == TIMELINE_REPLAY) {
        // Repeats the last frame's actions after one more delay. Without this key the replay would
        // restart as soon as the last quad appeared.
        timeline->addKeyFrame(actionKey(frame.actions, delay));
    }
    timeline->setTimelineLoopType(loop);
    addTimelinewithID(timeline, id);
}

KeyFrame* Animation::frameOf(int id, int index) {
    Timeline* timeline = getTimeline(id);
    Track* track = timeline != nullptr ? timeline->getTrack(TRACK_ACTION) : nullptr;
    return track != nullptr ? track->keyFrameAt(index) : nullptr;
}

void Animation::setActionTargetParamSubParamAtIndexforAnimation(NSString* action,
                                                                BaseElement* target, int param,
                                                                int subParam, int index, int id) {
    if (KeyFrame* frame = frameOf(id, index)) {
        // Added beside the actions already there, so the frame still sets its quad.
        frame->actions->addObject(createAction(target, action, param, subParam));
    }
}

void Animation::setPauseAtIndexforAnimation(int index, int id) {
    setActionTargetParamSubParamAtIndexforAnimation(ACTION_PAUSE_TIMELINE, this, 0, 0, index, id);
}

void Animation::setDelayatIndexforAnimation(float delay, int index, int id) {
    if (KeyFrame* frame = frameOf(id, index)) {
        // This is the wait before the frame, so to hold frame 2 longer, change index 3.
        frame->timeOffset = delay;
    }
}

void Animation::switchToAnimationatEndOfAnimationDelay(int nextID, int id, float delay) {
    if (Timeline* timeline = getTimeline(id)) {
        // nextID travels as subParam, which handleAction hands to playTimeline. It is looked up
        // only when the key fires, so that sequence may be added later.
        timeline->addKeyFrame(makeSingleAction(this, ACTION_PLAY_TIMELINE, 0, nextID, delay));
    }
}

void Animation::jumpTo(int frame) {
    if (currentTimeline != nullptr) {
        currentTimeline->jumpToTrackKeyFrame(TRACK_ACTION, frame);
    }
}
