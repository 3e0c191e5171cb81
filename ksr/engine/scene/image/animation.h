// An image whose timelines switch the quad that it draws. `playTimeline` starts a sequence.
#pragma once

#include <vector>

#include "ksr/engine/scene/image/image.h"
#include "ksr/engine/scene/timeline/timeline.h"

/// `delay` is the seconds from one frame to the next. The forms without an id take the one after
/// the highest in use and return it.
class Animation : public Image {
public:
    virtual int addAnimationDelayLoopFirstLast(float delay, TimelineLoopType loop, int first,
                                               int last);
    virtual void addAnimationWithIDDelayLoopFirstLast(int id, float delay, TimelineLoopType loop,
                                                      int first, int last);
    virtual int addAnimationWithDelayLoopedCountSequence(float delay, bool looped,
                                                         const std::vector<int>& quads);
    virtual void addAnimationWithIDDelayLoopCountSequence(int id, float delay,
                                                          TimelineLoopType loop,
                                                          const std::vector<int>& quads);

    /// The action runs right after frame `index` is shown.
    virtual void setActionTargetParamSubParamAtIndexforAnimation(NSString* action,
                                                                 BaseElement* target, int param,
                                                                 int subParam, int index, int id);
    virtual void setPauseAtIndexforAnimation(int index, int id);
    /// The wait before frame `index`, from the next time the sequence is played.
    virtual void setDelayatIndexforAnimation(float delay, int index, int id);
    virtual void switchToAnimationatEndOfAnimationDelay(int nextID, int id, float delay);
    /// The quad changes only once the current timeline plays on.
    virtual void jumpTo(int frame);

    /// What every `addAnimation...` form comes down to.
    virtual void addAnimationWithIDDelayLoopCountFirstLastArgumentList(
        int id, float delay, TimelineLoopType loop, const std::vector<int>& quads);
    virtual void addAnimationWithIDDelayLoopCountFirstLastArgumentList(int id, float delay,
                                                                       TimelineLoopType loop,
                                                                       int first, int last);

private:
    KeyFrame* frameOf(int id, int index);
};

inline constexpr auto Animation_create = createFromTexture<Animation>;
inline constexpr auto Animation_createWithResID = createFromResource<Animation>;
