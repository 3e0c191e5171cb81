/*
 * Moves an element's fields from keyframe to keyframe, or runs actions as their times come. An
 * idle track waits until the timeline's clock enters its range; from then on it counts down the
 * time left in the current segment, and reaching a keyframe starts the next segment or ends the
 * run. Time overshot at a keyframe is carried over, so `advance`, `reachKeyFrame` and
 * `startSegmentAt` lead into one another until a long step is used up. The direction comes from
 * the timeline, and `updateRange` has to run before play.
 */
#include "ksr/engine/scene/timeline/track.h"

#include <algorithm>

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/scene/timeline/timeline.h"

namespace {

/// The element's fields that a track drives, in the order of a keyframe's values.
struct DrivenFields {
    int count = 0;
    std::array<float*, 4> fields{};
};

DrivenFields drivenFields(const Track& track) {
    BaseElement* element = track.timeline->element;
    if (element == nullptr) {
        return {};
    }
    switch (track.type) {
        case TRACK_POSITION:
            return {2, {&element->x, &element->y}};
        case TRACK_SCALE:
            return {2, {&element->scaleX, &element->scaleY}};
        case TRACK_ROTATION:
            return {1, {&element->rotation}};
        case TRACK_COLOR:
            return {4,
                    {&element->color.r, &element->color.g, &element->color.b, &element->color.a}};
        case TRACK_ACTION:
            break;
    }
    return {};
}

bool isEased(FrameTransition transition) {
    return transition == FRAME_TRANSITION_EASE_IN || transition == FRAME_TRANSITION_EASE_OUT;
}

void runActions(DynamicArray* actions) {
    if (actions == nullptr) {
        return;
    }
    for (Action* action : actions->each<Action>()) {
        if (action->target != nullptr) {
            action->target->handleAction(action->data);
        }
    }
}

}  // namespace

Track* Track::initWithTimelineTypeandMaxKeyFrames(Timeline* owner, TrackType trackType,
                                                  int maxKeyFrames) {
    timeline = owner;
    type = trackType;
    keyFramesCapacity = maxKeyFrames;
    if (type == TRACK_ACTION) {
        actionSets = (new DynamicArray)->init();
    }
    return this;
}

void Track::dealloc() {
    releaseAndClear(actionSets);
    NSObject::dealloc();
}

void Track::addKeyFrame(KeyFrame keyFrame) {
    setKeyFrameAt(keyFrame, keyFramesCount());
}

void Track::setKeyFrameAt(KeyFrame keyFrame, int index) {
    if (index < 0 || index >= keyFramesCapacity) {
        return;
    }
    // Writing past the end fills the gap with default keyframes, which take no time; writing
    // inside keeps the later ones.
    keyFrames.resize(std::max(keyFramesCount(), index + 1));
    keyFrames[index] = keyFrame;
    if (type == TRACK_ACTION) {
        actionSets->addObject(keyFrame.actions);
    }
}

KeyFrame* Track::keyFrameAt(int index) {
    return index >= 0 && index < keyFramesCount() ? &keyFrames[index] : nullptr;
}

// Offsets of 0, 0.5 and 0.25 put keyframe 2 at 0.75 seconds. An index of -1, as an empty track
// gives, yields 0.
float Track::getFrameTime(int index) {
    float time = 0;
    for (int i = 0; i <= index && i < keyFramesCount(); ++i) {
        time += keyFrames[i].timeOffset;
    }
    return time;
}

void Track::updateRange() {
    startTime = getFrameTime(0);
    endTime = getFrameTime(keyFramesCount() - 1);
}

void Track::setElementFromKeyFrame(KeyFrame* keyFrame) {
    if (type == TRACK_ACTION) {
        runActions(keyFrame->actions);
        return;
    }
    const DrivenFields driven = drivenFields(*this);
    for (int i = 0; i < driven.count; ++i) {
        *driven.fields[i] = keyFrame->value[i] + (relative ? elementPrevState.value[i] : 0);
    }
}

void Track::setKeyFrameFromElement(KeyFrame* keyFrame) {
    const DrivenFields driven = drivenFields(*this);
    for (int i = 0; i < driven.count; ++i) {
        keyFrame->value[i] = *driven.fields[i];
    }
}

void Track::initActionKeyFrameandTime(KeyFrame* keyFrame, float duration) {
    keyFrameTimeLeft = duration;
    const uint32_t interruptions = timeline->interruptions();
    setElementFromKeyFrame(keyFrame);
    // The actions may have stopped or restarted the timeline, and then the time owed belongs to a
    // run that is over.
    if (timeline->interruptions() == interruptions) {
        consumeOverrun();
    }
}

void Track::initKeyFrameStepFromTowithTime(KeyFrame* from, KeyFrame* to, float duration) {
    keyFrameTimeLeft = duration;
    // Taken before `from` is applied, as relative values are added to this state.
    setKeyFrameFromElement(&elementPrevState);
    setElementFromKeyFrame(from);

    currentStepPerSecond = {};
    currentStepAcceleration = {};
    // No time means no speed, and the check avoids a division by zero.
    for (size_t i = 0; duration != 0 && i < to->value.size(); ++i) {
        // From 0 to 10 in 2 seconds the mean speed is 5. Easing in starts at rest and gains 5 per
        // second, so it ends at speed 10; easing out starts at 10 and loses 5 per second. Both
        // cover 10.
        const float meanSpeed = (to->value[i] - from->value[i]) / duration;
        if (to->transition == FRAME_TRANSITION_EASE_IN) {
            currentStepAcceleration.value[i] = 2 * meanSpeed / duration;
        } else if (to->transition == FRAME_TRANSITION_EASE_OUT) {
            currentStepPerSecond.value[i] = 2 * meanSpeed;
            currentStepAcceleration.value[i] = -2 * meanSpeed / duration;
        } else {
            currentStepPerSecond.value[i] = meanSpeed;
        }
    }
    consumeOverrun();
}

// A segment that takes no time ends at once, even with nothing overshot.
void Track::consumeOverrun() {
    if (overrun > 0 || keyFrameTimeLeft <= kTimelineEpsilon) {
        // With segments of 0.1 and 0.25 seconds owed, the first hands on 0.15 and the second 0.05,
        // which leaves the third half done.
        advance(std::max(overrun, 0.0f));
        overrun = 0;
    }
}

bool Track::stepTouchesRange(float delta) const {
    // A forward step covers time - delta to time, a reverse one time to time + delta. A step from
    // 0.9 to 1.1 thus touches an action at 1.
    const float time = timeline->time;
    return timeline->timelineDirReverse ? time + delta >= startTime && time <= endTime
                                        : time - delta <= endTime && time >= startTime;
}

void Track::enterRange() {
    const bool reverse = timeline->timelineDirReverse;
    state = TRACK_ACTIVE;
    // The clock has moved already, so a track that starts at 1 and is entered at 1.1 owes 0.1 to
    // its first segment.
    overrun = reverse ? endTime - timeline->time : timeline->time - startTime;
    startSegmentAt(reverse ? keyFramesCount() - 1 : 0);
}

void Track::startSegmentAt(int index) {
    nextKeyFrame = timeline->timelineDirReverse ? index - 1 : index + 1;
    // A segment's length is stored in the later of its two keyframes: between 1 and 2 it is that
    // of keyframe 2 in either direction.
    const float duration = keyFrames[std::max(index, nextKeyFrame)].timeOffset;
    if (type == TRACK_ACTION) {
        initActionKeyFrameandTime(&keyFrames[index], duration);
    } else {
        initKeyFrameStepFromTowithTime(&keyFrames[index], &keyFrames[nextKeyFrame], duration);
    }
}

// An immediate transition moves nothing here; the value changes when the keyframe is reached.
void Track::moveElement(float delta) {
    const FrameTransition transition = keyFrames[nextKeyFrame].transition;
    const DrivenFields driven = drivenFields(*this);
    for (int i = 0; i < driven.count; ++i) {
        float& value = *driven.fields[i];
        float& speed = currentStepPerSecond.value[i];
        if (transition == FRAME_TRANSITION_LINEAR) {
            value += speed * delta;
        } else if (isEased(transition)) {
            const float acceleration = currentStepAcceleration.value[i];
            // The old speed goes into the distance before it is updated, which keeps the path the
            // same, but for rounding, however the time is split into steps.
            value = static_cast<float>(value + (speed + 0.5 * acceleration * delta) * delta);
            speed += acceleration * delta;
        }
    }
}

void Track::advance(float delta) {
    keyFrameTimeLeft -= delta;
    moveElement(delta);
    if (keyFrameTimeLeft <= kTimelineEpsilon) {
        reachKeyFrame(nextKeyFrame);
    }
}

void Track::reachKeyFrame(int index) {
    if (timeline->delegate != nullptr) {
        const uint32_t interruptions = timeline->interruptions();
        timeline->delegate->timelinereachedKeyFramewithIndex(timeline, &keyFrames[index], index);
        if (timeline->interruptions() != interruptions) {
            return;
        }
    }
    overrun = -keyFrameTimeLeft;
    if (index == 0 || index == keyFramesCount() - 1) {
        // Cleared before the last actions run: if one of them restarts the timeline, clearing
        // afterwards would undo the new run.
        state = TRACK_NOT_ACTIVE;
        setElementFromKeyFrame(&keyFrames[index]);
    } else {
        startSegmentAt(index);
    }
}

void Track::update(float delta, bool inRange) {
    if (state == TRACK_ACTIVE) {
        advance(delta);
    } else if (keyFramesCount() > 1 && inRange) {
        enterRange();
    } else if (keyFramesCount() == 1 && stepTouchesRange(delta)) {
        setElementFromKeyFrame(&keyFrames.front());
    }
}

void updateTrack(Track* track, float delta) {
    const float time = track->timeline->time;
    track->update(delta, time >= track->startTime && time <= track->endTime);
}

// Unlike values, actions still run when one step passes over all of them.
void updateActionTrack(Track* track, float delta) {
    track->update(delta, track->stepTouchesRange(delta));
}
