// Keyframe animation of one element's position, scale, rotation and colour, and timed actions.
//
//     element->addTimelinewithID(Timeline::create({scaleKey(1, 0),
//                                                  scaleKey(2, 0.5f, FRAME_TRANSITION_EASE_OUT),
//                                                  colorKey(solidOpaqueRGBA, 0),
//                                                  colorKey(transparentRGBA, 0.5f)}),
//                                kVanish);
//     element->playTimeline(kVanish);
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "ksr/engine/scene/timeline/key_frame.h"
#include "ksr/engine/scene/timeline/track.h"

enum TimelineState : int {
    TIMELINE_STOPPED = 0,
    TIMELINE_PLAYING = 1,
    TIMELINE_PAUSED = 2,
};

enum TimelineLoopType : int {
    TIMELINE_NO_LOOP = 0,
    TIMELINE_REPLAY = 1,
    TIMELINE_PING_PONG = 2,
};

/// Either call may start, replace or remove the timeline or its element.
class TimelineDelegate {
public:
    virtual void timelinereachedKeyFramewithIndex(Timeline* /*timeline*/, KeyFrame* /*keyFrame*/,
                                                  int /*index*/) {}
    virtual void timelineFinished(Timeline* /*timeline*/) {}

protected:
    ~TimelineDelegate() = default;
};

class Timeline : public NSObject {
public:
    /// An autoreleased timeline of these keyframes, which takes any number more.
    static Timeline* create(std::initializer_list<KeyFrame> keyFrames,
                            TimelineLoopType loopType = TIMELINE_NO_LOOP);

    void dealloc() override;

    virtual Timeline* initWithMaxKeyFramesOnTrack(int maxKeyFrames);
    virtual void setTimelineLoopType(TimelineLoopType loopType);
    /// Resumes a paused timeline; any other starts over.
    virtual void playTimeline();
    virtual void pauseTimeline();
    virtual void stopTimeline();
    /// Null when the timeline has no such track.
    virtual Track* getTrack(int trackType);
    virtual void jumpToTrackKeyFrame(int trackType, int keyFrame);
    virtual void addKeyFrame(KeyFrame keyFrame);
    virtual void setKeyFrameAt(KeyFrame keyFrame, int index);
    virtual void deactivateTracks();

    /// Changes whenever play stops or starts over. A step that finds it changed after a callback
    /// drops the rest of its work.
    uint32_t interruptions() const { return m_interruptions; }

    BaseElement* element = nullptr;  ///< Not retained.
    TimelineState state = TIMELINE_STOPPED;
    TimelineDelegate* delegate = nullptr;
    float time = 0;
    float length = 0;
    bool timelineDirReverse = false;
    int loopsLimit = -1;  ///< Loops left; -1 or 0 loops for ever.
    int maxKeyFramesOnTrack = 0;
    TimelineLoopType timelineLoopType = TIMELINE_NO_LOOP;
    std::array<Track*, kTrackTypeCount> tracks{};

private:
    friend void updateTimeline(Timeline* timeline, float delta);

    void rewind();
    Track* requireTrack(TrackType trackType);
    void updateTracks(float delta);
    void applyLoopType();
    void countLoop();
    void finish();

    uint32_t m_interruptions = 0;
};

/// Advances a playing timeline by `delta` seconds.
void updateTimeline(Timeline* timeline, float delta);
