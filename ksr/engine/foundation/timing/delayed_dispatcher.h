// Delayed calls in update time: they wait while their owner is not updated.
#pragma once

#include "ksr/engine/foundation/objects/ns_object.h"

class DynamicArray;

using Selector = void (*)(void* object, NSObject* param);

/// Turns a method without parameters, or with one object parameter, into a `Selector`. The
/// untyped pointer must have been made from an `Owner*`, not from a class derived from it.
template <auto Method>
struct MethodSelector;

template <class Class, void (Class::*Method)()>
struct MethodSelector<Method> {
    using Owner = Class;
    static void call(void* object, NSObject*) { (static_cast<Owner*>(object)->*Method)(); }
};

template <class Class, class Param, void (Class::*Method)(Param*)>
struct MethodSelector<Method> {
    using Owner = Class;
    static void call(void* object, NSObject* param) {
        (static_cast<Owner*>(object)->*Method)(static_cast<Param*>(param));
    }
};

/// One waiting call. Neither the object nor the parameter is retained.
class Dispatch : public NSObject {
public:
    virtual Dispatch* initWithObjectSelectorParamafterDelay(void* receiver, Selector function,
                                                            NSObject* argument, float seconds);
    virtual void dispatch();

    float delay = 0;   ///< Seconds still to wait.
    bool due = false;  ///< It is to run in the update that is under way.
    void* object = nullptr;
    Selector selector = nullptr;
    NSObject* param = nullptr;
};

class DelayedDispatcher : public NSObject {
public:
    DelayedDispatcher* init() override;
    void dealloc() override;

    virtual void callObjectSelectorParamafterDelay(void* object, Selector selector, NSObject* param,
                                                   float delay);
    /// Runs the calls that are due, oldest first. A call may cancel and add others; those that it
    /// adds wait for the next update.
    virtual void update(float delta);
    virtual void cancelAllDispatches();
    /// Cancels the oldest match only.
    virtual void cancelDispatchWithObjectSelectorParam(void* object, Selector selector,
                                                       NSObject* param);

    /// `callAfterDelay<&GameScene::gameWon>(this, 2.0f)`
    template <auto Method>
    void callAfterDelay(typename MethodSelector<Method>::Owner* object, float delay,
                        NSObject* param = nullptr) {
        callObjectSelectorParamafterDelay(object, MethodSelector<Method>::call, param, delay);
    }

    template <auto Method>
    void cancelCall(typename MethodSelector<Method>::Owner* object, NSObject* param = nullptr) {
        cancelDispatchWithObjectSelectorParam(object, MethodSelector<Method>::call, param);
    }

    DynamicArray* dispatches = nullptr;

private:
    Dispatch* firstDue() const;
};
