// The timelines and frame sequences of a layout.
#include <optional>

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/scene/image/image.h"
#include "ksr/engine/scene/layout/element_factory.h"

namespace {

constexpr int kDefaultMaxKeyFrames = 20;

struct TrackTag {
    const unichar* tag;
    TrackType type;
};

// At most one child is read for each of these tags, and the tracks are filled in this order,
// whatever the order in the file.
constexpr TrackTag kTrackTags[] = {
    {U"Pos", TRACK_POSITION}, {U"Scale", TRACK_SCALE},   {U"Rotation", TRACK_ROTATION},
    {U"Color", TRACK_COLOR},  {U"Action", TRACK_ACTION},
};

// Places of the values within one group of an action track's text. In
// "ACTION_SET_VISIBLE,label,0,1" the target is "label", the parameter 0 and the sub-parameter 1.
// `ACTION_VALUES` is the size of a group, 4, so it has to stay last.
enum ActionValue : int {
    ACTION_NAME,
    ACTION_TARGET,
    ACTION_PARAM,
    ACTION_SUB_PARAM,
    ACTION_VALUES
};

// A null text gives an empty array, so callers can loop over the parts without a check of their
// own.
NSArray* split(const NSString* text, StringRef separator) {
    return text != nullptr ? text->componentsSeparatedByString(separator) : NSArray::array();
}

/// A keyframe's or a frame's text, on either side of its "@". An absent side is null.
struct TimedText {
    explicit TimedText(const NSString* text) {
        const NSArray* sides = split(text, U"@");
        values = sides->at<NSString>(0);
        time = sides->at<NSString>(1);
    }

    const NSString* values = nullptr;
    const NSString* time = nullptr;
};

// Fills each component that the keyframe has, so surplus numbers are ignored. Positions and
// rotations lose their fraction towards zero, 10.7 becoming 10 and -3.2 becoming -3, while scales
// and colours keep it.
KeyFrame valueKey(TrackType type, const NSArray* values, float time) {
    const bool wholeNumbers = type == TRACK_POSITION || type == TRACK_ROTATION;
    KeyFrame keyFrame{time, type};
    for (size_t i = 0; i < keyFrame.value.size(); ++i) {
        const float value = floatValueOf(values->at<NSString>(static_cast<int>(i)));
        keyFrame.value[i] = wholeNumbers ? std::trunc(value) : value;
    }
    return keyFrame;
}

KeyFrame sequenceKey(const TimedText& frame, float delay, BaseElement* element) {
    DynamicArray* actions = autoreleased(new DynamicArray)->init();
    if (stringsEqual(frame.time, U"p")) {
        actions->addObject(createAction(element, ACTION_PAUSE_TIMELINE, 0, 0));
    } else if (frame.time != nullptr) {
        delay = frame.time->floatValue();
    }
    actions->addObject(createAction(element, ACTION_SET_DRAWQUAD, intValueOf(frame.values), 0));
    return actionKey(actions, delay);
}

void addSequence(const XMLNode* node, Timeline* timeline, BaseElement* element) {
    const TimelineLoopType loop = timeline->timelineLoopType;
    std::optional<KeyFrame> last;
    for (const NSString* frame : split(node->text, U",")->each<NSString>()) {
        const bool startsAtOnce = loop == TIMELINE_PING_PONG && !last;
        last = sequenceKey(TimedText(frame), startsAtOnce ? 0 : node->floatAttr(U"delay"), element);
        timeline->addKeyFrame(*last);
    }
    if (loop == TIMELINE_REPLAY && last) {
        timeline->addKeyFrame(*last);  // Holds the last frame before the sequence starts again.
    }
}

}  // namespace

Timeline* ElementFactory::createTimelineforElement(XMLNode* node, BaseElement* element) {
    Timeline* timeline = autoreleased(new Timeline);
    timeline->initWithMaxKeyFramesOnTrack(
        node->hasAttr(U"maxKeyFrames") ? node->intAttr(U"maxKeyFrames") : kDefaultMaxKeyFrames);
    // Has to come before `addSequence`, which reads the loop type back from the timeline.
    timeline->setTimelineLoopType(static_cast<TimelineLoopType>(node->intAttr(U"loop")));
    if (stringsEqual(node->name, U"Sequence")) {
        addSequence(node, timeline, element);
        return timeline;
    }
    for (const TrackTag& track : kTrackTags) {
        if (XMLNode* child = node->findChildWithTagNameRecursively(track.tag, false)) {
            createKeyFrameforTimelineofTypeElement(child, timeline, track.type, element);
        }
    }
    return timeline;
}

// Splits the text at "+" into keyframes, each at "@" into values and time, and the values at ",".
// "10,0@0+50,0@2" thus gives 10,0 at time 0 and 50,0 at time 2.
void ElementFactory::createKeyFrameforTimelineofTypeElement(XMLNode* node, Timeline* timeline,
                                                            TrackType type, BaseElement* element) {
    for (const NSString* text : split(node->text, U"+")->each<NSString>()) {
        const TimedText keyFrame(text);
        const NSArray* values = split(keyFrame.values, U",");
        const float time = floatValueOf(keyFrame.time);
        timeline->addKeyFrame(type == TRACK_ACTION ? actionKey(createActions(values, element), time)
                                                   : valueKey(type, values, time));
    }
    Track* track = timeline->getTrack(type);
    // Without the attribute the track keeps the setting it has; with it, any number but 0 means
    // relative.
    if (track != nullptr && node->hasAttr(U"relative")) {
        track->relative = node->intAttr(U"relative") != 0;
    }
}

/// An incomplete last group is dropped.
DynamicArray* ElementFactory::createActions(const NSArray* values, BaseElement* owner) {
    DynamicArray* actions = autoreleased(new DynamicArray)->init();
    // Steps through whole groups of four, so each value read below exists. Five values give one
    // action, because a second group would need eight.
    for (int first = 0; first + ACTION_VALUES <= values->count(); first += ACTION_VALUES) {
        const auto value = [=](ActionValue which) { return values->at<NSString>(first + which); };
        Action* action = createAction(nullptr, value(ACTION_NAME), value(ACTION_PARAM)->intValue(),
                                      value(ACTION_SUB_PARAM)->intValue());
        if (stringsEqual(value(ACTION_TARGET), U"self")) {
            action->target = owner;
        } else {
            // The target stays null until the links are resolved. The link holds the address of a
            // field inside the action, so the action must still exist by then.
            postLinks->addObject(
                autoreleased(new PostLinkData)
                    ->initWithAddressandName(&action->target, value(ACTION_TARGET)));
        }
        actions->addObject(action);
    }
    return actions;
}
