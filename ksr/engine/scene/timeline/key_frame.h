// Keyframes, the actions that they can carry, and one maker for each kind of track.
#pragma once

#include <array>

#include "ksr/engine/foundation/math/rgba_color.h"
#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"
#include "ksr/engine/scene/base_element.h"

enum TrackType : int {
    TRACK_POSITION = 0,
    TRACK_SCALE = 1,
    TRACK_ROTATION = 2,
    TRACK_COLOR = 3,
    TRACK_ACTION = 4,
};
inline constexpr int kTrackTypeCount = 5;

/// How a value moves towards the keyframe that carries the transition.
enum FrameTransition : int {
    FRAME_TRANSITION_LINEAR = 0,
    FRAME_TRANSITION_IMMEDIATE = 1,
    FRAME_TRANSITION_EASE_IN = 2,
    FRAME_TRANSITION_EASE_OUT = 3,
};

struct KeyFrame {
    float timeOffset = 0;  ///< Seconds after the track's previous keyframe, or after the start.
    TrackType trackType = TRACK_POSITION;
    FrameTransition transition = FRAME_TRANSITION_LINEAR;
    std::array<float, 4> value{};     ///< x and y; an angle in degrees; or r, g, b and a.
    DynamicArray* actions = nullptr;  ///< Of `Action`, on an action track, which retains it.
};

/// A call of an element's `handleAction`, kept for later.
class Action : public NSObject {
public:
    void dealloc() override;

    BaseElement* target = nullptr;  ///< Not retained. Without a target the action is skipped.
    ActionData data;                ///< Its name is retained.
};

Action* createAction(BaseElement* target, NSString* name, int param, int subParam);
KeyFrame makeSingleAction(BaseElement* target, NSString* name, int param, int subParam, float time);

constexpr KeyFrame actionKey(DynamicArray* actions, float after) {
    return {after, TRACK_ACTION, FRAME_TRANSITION_LINEAR, {}, actions};
}

constexpr KeyFrame positionKey(Vector position, float after,
                               FrameTransition transition = FRAME_TRANSITION_LINEAR) {
    return {after, TRACK_POSITION, transition, {position.x, position.y}};
}

constexpr KeyFrame scaleKey(Vector scale, float after,
                            FrameTransition transition = FRAME_TRANSITION_LINEAR) {
    return {after, TRACK_SCALE, transition, {scale.x, scale.y}};
}

constexpr KeyFrame scaleKey(float scale, float after,
                            FrameTransition transition = FRAME_TRANSITION_LINEAR) {
    return scaleKey(Vector{scale, scale}, after, transition);
}

constexpr KeyFrame rotationKey(float degrees, float after,
                               FrameTransition transition = FRAME_TRANSITION_LINEAR) {
    return {after, TRACK_ROTATION, transition, {degrees}};
}

constexpr KeyFrame colorKey(RGBAColor color, float after,
                            FrameTransition transition = FRAME_TRANSITION_LINEAR) {
    return {after, TRACK_COLOR, transition, {color.r, color.g, color.b, color.a}};
}
