/*
 * Removes one-shot effects after they finish. The callbacks only queue the element, since they may
 * arrive while the children are being updated, and the next `update` takes it out before it
 * updates the rest.
 */
#include "ksr/engine/particles/animations_pool.h"

#include "ksr/engine/foundation/containers/dynamic_array.h"

AnimationsPool* AnimationsPool::create() {
    // The pool is returned autoreleased, so the caller must retain it to keep it.
    return autoreleased(new AnimationsPool)->init();
}

AnimationsPool* AnimationsPool::init() {
    BaseElement::init();
    elementsToRemove = (new DynamicArray)->init();
    return this;
}

void AnimationsPool::dealloc() {
    releaseAndClear(elementsToRemove);
    BaseElement::dealloc();
}

void AnimationsPool::update(float delta) {
    for (BaseElement* finished : elementsToRemove->each<BaseElement>()) {
        disown(finished);
        childs->removeObject(finished);
    }
    // Emptied after the loop, which is still walking this array.
    elementsToRemove->removeAllObjects();
    BaseElement::update(delta);
}

void AnimationsPool::timelineFinished(Timeline* timeline) {
    elementsToRemove->addObject(timeline->element);
}

void AnimationsPool::particlesFinished(Particles* particles) {
    elementsToRemove->addObject(particles);
}
