/*
 * Builds the actions that a keyframe carries; a single action is wrapped in an array of its own,
 * since a keyframe takes a list.
 */
#include "ksr/engine/scene/timeline/key_frame.h"

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/strings/ns_string.h"

void Action::dealloc() {
    // Balances the hold that `createAction` takes on the name.
    releaseAndClear(data.actionName);
    NSObject::dealloc();
}

Action* createAction(BaseElement* target, NSString* name, int param, int subParam) {
    Action* action = autoreleased(new Action);
    action->target = target;
    action->data = {retained(name), param, subParam};
    return action;
}

KeyFrame makeSingleAction(BaseElement* target, NSString* name, int param, int subParam,
                          float time) {
    DynamicArray* actions = autoreleased(new DynamicArray)->init();
    actions->addObject(createAction(target, name, param, subParam));
    return actionKey(actions, time);
}
