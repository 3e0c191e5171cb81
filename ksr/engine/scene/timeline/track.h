// The keyframes of one kind in a timeline, and the progress of play from one to the next.
#pragma once

#include <vector>

#include "ksr/engine/scene/timeline/key_frame.h"

/// Seconds by which a segment or a timeline may fall short of its end and still count as over.
inline constexpr double kTimelineEpsilon = 1e-6;

enum TrackState : int {
    TRACK_NOT_ACTIVE = 0,
    TRACK_ACTIVE = 1,  ///< Between two keyframes.
};

class Track : public NSObject {
public:
    void dealloc() override;

    virtual Track* initWithTimelineTypeandMaxKeyFrames(Timeline* owner, TrackType trackType,
                                                       int maxKeyFrames);
    virtual void initActionKeyFrameandTime(KeyFrame* keyFrame, float duration);
    virtual void addKeyFrame(KeyFrame keyFrame);
    /// An index beyond the capacity is refused.
    virtual void setKeyFrameAt(KeyFrame keyFrame, int index);
    /// Seconds from the start of the timeline.
    virtual float getFrameTime(int index);
    virtual void updateRange();
    virtual void initKeyFrameStepFromTowithTime(KeyFrame* from, KeyFrame* to, float duration);
    /// For an action keyframe this runs its actions.
    virtual void setElementFromKeyFrame(KeyFrame* keyFrame);
    virtual void setKeyFrameFromElement(KeyFrame* keyFrame);

    int keyFramesCount() const { return static_cast<int>(keyFrames.size()); }
    /// Null when there is no such keyframe.
    KeyFrame* keyFrameAt(int index);

    TrackType type = TRACK_POSITION;
    TrackState state = TRACK_NOT_ACTIVE;
    bool relative = false;  ///< Values are added to those the element had as the segment began.
    float startTime = 0;
    float endTime = 0;
    std::vector<KeyFrame> keyFrames;
    Timeline* timeline = nullptr;  ///< The owner.
    int nextKeyFrame = -1;
    int keyFramesCapacity = 0;
    KeyFrame currentStepPerSecond;
    KeyFrame currentStepAcceleration;
    float keyFrameTimeLeft = 0;
    KeyFrame elementPrevState;
    float overrun = 0;  ///< Time overshot at a keyframe, owed to the next segment.
    DynamicArray* actionSets = nullptr;

private:
    friend void updateTrack(Track* track, float delta);
    friend void updateActionTrack(Track* track, float delta);

    void update(float delta, bool inRange);
    bool stepTouchesRange(float delta) const;
    void enterRange();
    void startSegmentAt(int index);
    void consumeOverrun();
    void moveElement(float delta);
    void advance(float delta);
    void reachKeyFrame(int index);
};

void updateTrack(Track* track, float delta);
void updateActionTrack(Track* track, float delta);
