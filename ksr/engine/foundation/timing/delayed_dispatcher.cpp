/*
 * Counts down waiting calls and runs those whose time is up. An update first marks what is due,
 * then runs the marked calls one by one, searching from the front again after each because a call
 * may change the list.
 */
#include "ksr/engine/foundation/timing/delayed_dispatcher.h"

#include "ksr/engine/foundation/containers/dynamic_array.h"

Dispatch* Dispatch::initWithObjectSelectorParamafterDelay(void* receiver, Selector function,
                                                          NSObject* argument, float seconds) {
    object = receiver;
    selector = function;
    param = argument;
    delay = seconds;
    return this;
}

void Dispatch::dispatch() {
    // A call without a function or object does nothing, yet `update` still takes it off the list.
    if (selector != nullptr && object != nullptr) {
        selector(object, param);
    }
}

DelayedDispatcher* DelayedDispatcher::init() {
    dispatches = (new DynamicArray)->init();
    return this;
}

void DelayedDispatcher::dealloc() {
    releaseAndClear(dispatches);
    NSObject::dealloc();
}

void DelayedDispatcher::callObjectSelectorParamafterDelay(void* object, Selector selector,
                                                          NSObject* param, float delay) {
    Dispatch* call = autoreleased(new Dispatch);
    dispatches->addObject(
        call->initWithObjectSelectorParamafterDelay(object, selector, param, delay));
}

void DelayedDispatcher::update(float delta) {
    for (Dispatch* call : dispatches->each<Dispatch>()) {
        // A delay of 0.5 with steps of 0.2 leaves 0.3, 0.1, then -0.1, so the third update makes
        // it due.
        call->delay -= delta;
        call->due = call->delay <= 0;
    }
    // Left with only this reference, the dispatcher has lost its owner, whom the calls go to.
    const KeepAlive self(this);
    while (Dispatch* call = refCount > 1 ? firstDue() : nullptr) {
        // The call may cancel itself, which takes it off the list while it is still running.
        const KeepAlive running(call);
        call->due = false;
        call->dispatch();
        dispatches->removeObject(call);
    }
}

Dispatch* DelayedDispatcher::firstDue() const {
    for (Dispatch* call : dispatches->each<Dispatch>()) {
        if (call->due) {
            return call;
        }
    }
    return nullptr;
}

void DelayedDispatcher::cancelAllDispatches() {
    dispatches->removeAllObjects();
}

void DelayedDispatcher::cancelDispatchWithObjectSelectorParam(void* object, Selector selector,
                                                              NSObject* param) {
    for (Dispatch* call : dispatches->each<Dispatch>()) {
        // The parameter is matched by address. Returning at once keeps the walk off the changed
        // array.
        if (call->object == object && call->selector == selector && call->param == param) {
            dispatches->removeObject(call);
            return;
        }
    }
}
