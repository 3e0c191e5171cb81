// An element's life, its children and timelines, and the walks that update it and offer touches.
#include "ksr/engine/scene/base_element.h"

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/scene/timeline/timeline.h"

NSString* const ACTION_SET_VISIBLE = constantString(U"ACTION_SET_VISIBLE");
NSString* const ACTION_SET_TOUCHABLE = constantString(U"ACTION_SET_TOUCHABLE");
NSString* const ACTION_SET_UPDATEABLE = constantString(U"ACTION_SET_UPDATEABLE");
NSString* const ACTION_PLAY_TIMELINE = constantString(U"ACTION_PLAY_TIMELINE");
NSString* const ACTION_PAUSE_TIMELINE = constantString(U"ACTION_PAUSE_TIMELINE");
NSString* const ACTION_STOP_TIMELINE = constantString(U"ACTION_STOP_TIMELINE");
NSString* const ACTION_JUMP_TO_TIMELINE_FRAME = constantString(U"ACTION_JUMP_TO_TIMELINE_FRAME");

// The child and timeline methods use both arrays without a null test, so this must run before
// them.
BaseElement* BaseElement::init() {
    NSObject::init();
    childs = (new DynamicArray)->init();
    timelines = (new DynamicArray)->init();
    return this;
}

void BaseElement::dealloc() {
    releaseChilds();
    if (timelines != nullptr) {
        // A timeline that someone else still holds would otherwise keep a pointer to a dead
        // element.
        for (Timeline* timeline : timelines->each<Timeline>()) {
            disown(timeline);
        }
    }
    releaseAndClear(timelines);
    releaseAndClear(name);
    NSObject::dealloc();
}

// A visit may remove any child or replace the whole array, so both are looked up afresh each time.
template <class Visit>
void BaseElement::forEachChild(bool BaseElement::*flag, Visit visit) {
    for (int id = 0; id < childs->count(); ++id) {
        BaseElement* child = childs->at<BaseElement>(id);
        // Removing a child leaves an empty slot behind, so null entries are normal here.
        if (child != nullptr && child->*flag) {
            // The visit may remove this very child, which must stay alive until its own method has
            // returned.
            const KeepAlive keep(child);
            visit(*child);
        }
    }
}

void BaseElement::draw() {
    preDraw();
    postDraw();
}

// Undoes preDraw either before or after the children are drawn. Undone before, the children do not
// inherit it; undone after, they do. Transform and colour are decided separately, so an element
// can move its children without tinting them.
void BaseElement::postDraw() {
    if (!passTransformationsToChilds) {
        restoreTransformations(this);
    }
    if (!passColorToChilds) {
        restoreColor(this);
    }
    forEachChild(&BaseElement::visible, [](BaseElement& child) { child.draw(); });
    if (passTransformationsToChilds) {
        restoreTransformations(this);
    }
    if (passColorToChilds) {
        restoreColor(this);
    }
}

void BaseElement::update(float delta) {
    // A child's update or a timeline action may drop the last reference to this element, and its
    // members are still read after the children have run.
    const KeepAlive keep(this);
    forEachChild(&BaseElement::updateable, [delta](BaseElement& child) { child.update(delta); });
    // Read only after the children's updates, since one of them may have stopped or switched this
    // element's timeline.
    if (currentTimeline != nullptr) {
        updateTimeline(currentTimeline, delta);
    }
}

// Only passes the call on and changes no flag. A hidden child is skipped together with its
// subtree.
void BaseElement::show() {
    forEachChild(&BaseElement::visible, [](BaseElement& child) { child.show(); });
}

void BaseElement::hide() {
    forEachChild(&BaseElement::visible, [](BaseElement& child) { child.hide(); });
}

bool BaseElement::offerTouch(TouchHandler handler, float touchX, float touchY) {
    const KeepAlive keepSelf(this);
    bool accepted = false;
    // Children are drawn in ascending order, so the last one lies on top and is asked first.
    for (int id = childs->count() - 1; id >= 0; --id) {
        BaseElement* child = childs->at<BaseElement>(id);
        const KeepAlive keepChild(child);
        // The handler points to a virtual method, so the call reaches the child's own override,
        // which by default offers the touch to its children in turn.
        if (child != nullptr && child->touchable && (child->*handler)(touchX, touchY)) {
            // Normally the first child to accept ends the search. With passTouchEventsToAllChilds
            // every touchable child is asked, and one acceptance is enough for a true result.
            if (!passTouchEventsToAllChilds) {
                return true;
            }
            accepted = true;
        }
    }
    return accepted;
}

bool BaseElement::onTouchDownXY(float touchX, float touchY) {
    return offerTouch(&BaseElement::onTouchDownXY, touchX, touchY);
}

bool BaseElement::onTouchUpXY(float touchX, float touchY) {
    return offerTouch(&BaseElement::onTouchUpXY, touchX, touchY);
}

bool BaseElement::onTouchMoveXY(float touchX, float touchY) {
    return offerTouch(&BaseElement::onTouchMoveXY, touchX, touchY);
}

// A child is tested before its descendants, and its whole subtree before the next sibling. The
// first match wins; this element's own name is not compared.
BaseElement* BaseElement::getChildWithName(NSString* childName) {
    for (BaseElement* child : childs->each<BaseElement>()) {
        if (stringsEqual(child->name, childName)) {
            return child;
        }
        if (BaseElement* descendant = child->getChildWithName(childName)) {
            return descendant;
        }
    }
    return nullptr;
}

// The flag actions read subParam as a boolean and the play action reads it as a timeline id. A
// known name answers true even when nothing happens, such as a jump without a current timeline.
bool BaseElement::handleAction(ActionData action) {
    const auto is = [&action](NSString* known) { return stringsEqual(action.actionName, known); };
    if (is(ACTION_SET_VISIBLE)) {
        visible = action.subParam != 0;
    } else if (is(ACTION_SET_TOUCHABLE)) {
        touchable = action.subParam != 0;
    } else if (is(ACTION_SET_UPDATEABLE)) {
        updateable = action.subParam != 0;
    } else if (is(ACTION_PLAY_TIMELINE)) {
        playTimeline(action.subParam);
    } else if (is(ACTION_PAUSE_TIMELINE)) {
        pauseCurrentTimeline();
    } else if (is(ACTION_STOP_TIMELINE)) {
        stopCurrentTimeline();
    } else if (is(ACTION_JUMP_TO_TIMELINE_FRAME)) {
        if (currentTimeline != nullptr) {
            // Here param selects the track and subParam the key frame on it.
            currentTimeline->jumpToTrackKeyFrame(action.param, action.subParam);
        }
    } else {
        return false;
    }
    return true;
}

void BaseElement::disown(BaseElement* child) {
    if (child != nullptr && child->parent == this) {
        child->parent = nullptr;
    }
}

void BaseElement::releaseChilds() {
    if (childs != nullptr) {
        // Children may outlive this element if others retain them, so their parent pointers are
        // cleared before the array goes.
        for (BaseElement* child : childs->each<BaseElement>()) {
            disown(child);
        }
    }
    releaseAndClear(childs);
}

void BaseElement::addChildwithID(BaseElement* child, int id) {
    // The old occupant is disowned before the new parent is set. In the other order, putting a
    // child back into its own slot would leave it without a parent.
    disown(childs->at<BaseElement>(id));
    if (child != nullptr) {
        child->parent = this;
    }
    childs->setObjectAt(child, id);
}

int BaseElement::addChild(BaseElement* child) {
    // Ids freed by a removal are used again: with children 0, 1 and 2, removing 1 gives the next
    // child id 1, and it is then drawn between the other two.
    const int id = childs->getFirstEmptyIndex();
    addChildwithID(child, id);
    return id;
}

void BaseElement::removeChildWithID(int id) {
    // The child has to be looked up before its slot is emptied.
    disown(childs->at<BaseElement>(id));
    childs->unsetObjectAtIndex(id);
}

void BaseElement::removeChild(BaseElement* child) {
    const int id = childs->getObjectIndex(child);
    if (id != DynamicArray::kNotFound) {
        removeChildWithID(id);
    }
}

// Puts a new array in place of the old one, so a pointer from an earlier getChilds no longer
// refers to this element's children.
void BaseElement::removeAllChilds() {
    releaseChilds();
    childs = (new DynamicArray)->init();
}

BaseElement* BaseElement::getChild(int id) {
    return childs->at<BaseElement>(id);
}

int BaseElement::childsCount() {
    return childs->count();
}

DynamicArray* BaseElement::getChilds() {
    return childs;
}

void BaseElement::disown(Timeline* timeline) {
    if (timeline != nullptr && timeline->element == this) {
        timeline->element = nullptr;
    }
}

int BaseElement::addTimeline(Timeline* timeline) {
    const int id = timelines->getFirstEmptyIndex();
    addTimelinewithID(timeline, id);
    return id;
}

void BaseElement::addTimelinewithID(Timeline* timeline, int id) {
    // Adding a timeline again under its own id must not remove it first, as that would stop it and
    // give up the array's hold on it. A different timeline in the slot is removed properly. The
    // new one must not be null.
    if (getTimeline(id) != timeline) {
        removeTimeline(id);
    }
    timeline->element = this;
    timelines->setObjectAt(timeline, id);
}

void BaseElement::playTimeline(int id) {
    Timeline* timeline = getTimeline(id);
    // An unknown id leaves the running timeline alone.
    if (timeline == nullptr) {
        return;
    }
    // A paused timeline is stopped too, so only one at a time is ever left unfinished by this
    // element.
    if (currentTimeline != nullptr && currentTimeline->state != TIMELINE_STOPPED) {
        currentTimeline->stopTimeline();
    }
    // Both are set before the start, so whatever the start triggers already finds the new timeline
    // as the current one.
    currentTimelineIndex = id;
    currentTimeline = timeline;
    timeline->playTimeline();
}

void BaseElement::removeTimeline(int id) {
    // currentTimeline does not own its target, so it must be cleared before the array lets the
    // timeline go.
    if (id == currentTimelineIndex) {
        stopCurrentTimeline();
    }
    disown(getTimeline(id));
    timelines->unsetObjectAtIndex(id);
}

void BaseElement::pauseCurrentTimeline() {
    if (currentTimeline != nullptr) {
        currentTimeline->pauseTimeline();
    }
}

void BaseElement::stopCurrentTimeline() {
    if (currentTimeline != nullptr) {
        currentTimeline->stopTimeline();
    }
    currentTimeline = nullptr;
    currentTimelineIndex = -1;
}

Timeline* BaseElement::getCurrentTimeline() {
    return currentTimeline;
}

Timeline* BaseElement::getTimeline(int id) {
    return timelines->at<Timeline>(id);
}

int BaseElement::getCurrentTimelineIndex() {
    return currentTimelineIndex;
}

// The children's own flags stay as they are. They drop out all the same, because the parent's
// walks skip this element and with it the whole subtree.
void BaseElement::setEnabled(bool enabled) {
    visible = enabled;
    touchable = enabled;
    updateable = enabled;
}

// One cleared flag is enough for false, so this is not the same as being visible.
bool BaseElement::isEnabled() {
    return visible && touchable && updateable;
}

void BaseElement::setName(NSString* newName) {
    assignRetained(name, newName != nullptr ? NSString::stringWithString(newName) : nullptr);
}
