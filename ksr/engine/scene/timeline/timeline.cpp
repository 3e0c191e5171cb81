/*
 * Plays keyframes by keeping one clock and passing each step to a set of tracks, each made when
 * its first keyframe arrives. `updateTimeline` moves the clock, lets the tracks change the element
 * or run actions, and last checks whether the clock has to end, wrap or turn back. Playing from
 * any state but paused rewinds first, which also measures the tracks; the loop checks rest on that
 * length. Callbacks may stop or restart play in mid-step, so a shared counter tells the running
 * code that its step is out of date.
 */
#include "ksr/engine/scene/timeline/timeline.h"

#include <algorithm>
#include <limits>

Timeline* Timeline::create(std::initializer_list<KeyFrame> keyFrames, TimelineLoopType loopType) {
    Timeline* timeline = autoreleased(new Timeline);
    timeline->initWithMaxKeyFramesOnTrack(std::numeric_limits<int>::max());
    timeline->setTimelineLoopType(loopType);
    for (const KeyFrame& keyFrame : keyFrames) {
        timeline->addKeyFrame(keyFrame);
    }
    return timeline;
}

Timeline* Timeline::initWithMaxKeyFramesOnTrack(int maxKeyFrames) {
    NSObject::init();
    maxKeyFramesOnTrack = maxKeyFrames;
    return this;
}

void Timeline::dealloc() {
    for (Track*& track : tracks) {
        releaseAndClear(track);
    }
    NSObject::dealloc();
}

void Timeline::setTimelineLoopType(TimelineLoopType loopType) {
    timelineLoopType = loopType;
}

Track* Timeline::getTrack(int trackType) {
    return trackType >= 0 && trackType < kTrackTypeCount ? tracks[trackType] : nullptr;
}

Track* Timeline::requireTrack(TrackType trackType) {
    Track*& track = tracks[trackType];
    if (track == nullptr) {
        track = new Track;
        track->initWithTimelineTypeandMaxKeyFrames(this, trackType, maxKeyFramesOnTrack);
    }
    return track;
}

void Timeline::addKeyFrame(KeyFrame keyFrame) {
    // The index is the count of this track alone, so keyframes of different kinds can be mixed in
    // one list without shifting each other.
    setKeyFrameAt(keyFrame, requireTrack(keyFrame.trackType)->keyFramesCount());
}

void Timeline::setKeyFrameAt(KeyFrame keyFrame, int index) {
    requireTrack(keyFrame.trackType)->setKeyFrameAt(keyFrame, index);
}

void Timeline::rewind() {
    deactivateTracks();
    time = 0;
    timelineDirReverse = false;
    length = 0;
    for (Track* track : tracks) {
        if (track != nullptr) {
            track->updateRange();
            // The longest track sets the length: ends at 0.5 and 2 seconds give 2.
            length = std::max(length, track->endTime);
        }
    }
}

void Timeline::playTimeline() {
    if (state != TIMELINE_PAUSED) {
        rewind();
    }
    state = TIMELINE_PLAYING;
    // A step of no time applies the keyframes at time 0 at once, not a frame later.
    updateTimeline(this, 0);
}

void Timeline::pauseTimeline() {
    state = TIMELINE_PAUSED;
}

void Timeline::stopTimeline() {
    state = TIMELINE_STOPPED;
    deactivateTracks();
}

void Timeline::deactivateTracks() {
    ++m_interruptions;
    for (Track* track : tracks) {
        if (track != nullptr) {
            track->state = TRACK_NOT_ACTIVE;
        }
    }
}

void Timeline::jumpToTrackKeyFrame(int trackType, int keyFrame) {
    Track* track = getTrack(trackType);
    if (track == nullptr) {
        return;
    }
    if (state == TIMELINE_STOPPED) {
        // Resuming does not measure the tracks, and they may never have been.
        rewind();
        // Paused, so that the next `playTimeline` keeps the time set below instead of rewinding.
        state = TIMELINE_PAUSED;
    }
    time = track->getFrameTime(keyFrame);
}

void Timeline::updateTracks(float delta) {
    const uint32_t interruptions = m_interruptions;
    for (Track* track : tracks) {
        // A callback in an earlier track may have stopped or restarted play; the tracks left would
        // then apply a stale step.
        if (track == nullptr || m_interruptions != interruptions) {
            continue;
        }
        if (track->type == TRACK_ACTION) {
            updateActionTrack(track, delta);
        } else {
            updateTrack(track, delta);
        }
    }
}

void Timeline::finish() {
    stopTimeline();
    if (delegate != nullptr) {
        delegate->timelineFinished(this);
    }
}

// The time has wrapped already, so a delegate that plays the timeline again finds it at its start.
void Timeline::countLoop() {
    if (loopsLimit > 0 && --loopsLimit == 0) {
        finish();
    }
}

void Timeline::applyLoopType() {
    const bool atEnd = time >= length - kTimelineEpsilon;
    if (timelineLoopType == TIMELINE_NO_LOOP && atEnd) {
        finish();
    } else if (timelineLoopType == TIMELINE_REPLAY && atEnd) {
        // With a length of 2, a time of 2.1 wraps to 0.1; the cap holds a step longer than a whole
        // loop to the end.
        time = std::min(time - length, length);
        countLoop();
    } else if (timelineLoopType == TIMELINE_PING_PONG) {
        if (!timelineDirReverse && atEnd) {
            // The overshoot is folded back: with a length of 2, a time of 2.1 becomes 1.9.
            time = std::max(2 * length - time, 0.0f);
            timelineDirReverse = true;
        } else if (timelineDirReverse && time <= kTimelineEpsilon) {
            time = std::min(-time, length);
            timelineDirReverse = false;
            countLoop();
        }
    }
}

void updateTimeline(Timeline* timeline, float delta) {
    if (timeline->state != TIMELINE_PLAYING) {
        return;
    }
    // A callback may remove the element or the timeline, so both are held until the step is over.
    const KeepAlive keepElement(timeline->element);
    const KeepAlive keepTimeline(timeline);
    timeline->time += timeline->timelineDirReverse ? -delta : delta;
    timeline->updateTracks(delta);
    // One that a keyframe or its delegate stopped, say to chain into another, has ended already:
    // it neither wraps nor tells its delegate that it finished.
    if (timeline->state != TIMELINE_STOPPED) {
        timeline->applyLoopType();
    }
}
