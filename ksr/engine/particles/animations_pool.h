// A container for one-shot effects. Make it the delegate of a child's timeline or particle system,
// and it removes the child in the first update after that has finished.
#pragma once

#include "ksr/engine/particles/particles.h"
#include "ksr/engine/scene/base_element.h"
#include "ksr/engine/scene/timeline/timeline.h"

class AnimationsPool : public BaseElement, public TimelineDelegate, public ParticleSystemDelegate {
public:
    static AnimationsPool* create();

    AnimationsPool* init() override;
    void dealloc() override;
    void update(float delta) override;
    void timelineFinished(Timeline* timeline) override;
    void particlesFinished(Particles* particles) override;

    DynamicArray* elementsToRemove = nullptr;
};
