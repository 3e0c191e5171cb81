/*
 * Gives a star its bobbing, its sparkle and, with a positive `timeout`, a countdown drawn beneath
 * it. `createAnimations` sets all of this up once; afterwards `update` runs `time` down to zero
 * alongside the base class's own update. Running out only leaves `time` at zero: the vanish
 * timelines are prepared here, but this class does not play them.
 */
#include "ksr/game/play/objects/star.h"

#include <cmath>

#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/game/quads/level_object_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

constexpr Rectangle kBox{22, 20, 30, 30};

/// The star's bobbing, and the frames of each of its two children.
constexpr int kIdleTimeline = 0;
constexpr float kBobHeight = 3;
constexpr float kQuarterBobSeconds = 0.5f;
constexpr float kSparkleFrameDelay = 0.05f;

constexpr int kCountdownFrames = STAR_QUAD_COUNTDOWN_LAST - STAR_QUAD_COUNTDOWN_FIRST + 1;
constexpr float kCountdownFadeSeconds = 0.5f;
constexpr float kVanishSeconds = 0.25f;

// Up to 20 steps of 0.1 seconds make 2 seconds, one whole bob of four quarters at 0.5.
constexpr int kMaxHeadStartSteps = 20;
constexpr float kHeadStartStep = 0.1f;

Animation* makeCenteredChild(BaseElement& star) {
    Animation* child = Animation_createWithResID(IMAGE_STAR_IDLE);
    child->anchor = child->parentAnchor = CENTER;
    star.addChild(child);
    return child;
}

/// So that the stars of a level do not move in step.
void playWithHeadStart(BaseElement& element) {
    element.playTimeline(kIdleTimeline);
    updateTimeline(element.getTimeline(kIdleTimeline),
                   static_cast<float>(randomInRange(0, kMaxHeadStartSteps)) * kHeadStartStep);
}

}  // namespace

void Star::createAnimations() {
    if (timeout > 0) {
        addCountdown();
    }
    bb = kBox;
    startBobbing();
    addSparkle();
}

void Star::addCountdown() {
    time = timeout;
    timedAnim = makeCenteredChild(*this);
    // Kept out of the usual drawing of children, since `draw` draws it by hand first, below the
    // star.
    timedAnim->visible = false;
    // The frames share `timeout` out evenly, so the pictures run out together with `time`.
    timedAnim->addAnimationWithIDDelayLoopFirstLast(
        kIdleTimeline, timeout * (1.0f / kCountdownFrames), TIMELINE_NO_LOOP,
        STAR_QUAD_COUNTDOWN_FIRST, STAR_QUAD_COUNTDOWN_LAST);
    timedAnim->playTimeline(kIdleTimeline);
    timedAnim->addTimelinewithID(
        Timeline::create(
            {colorKey(solidOpaqueRGBA, 0), colorKey(transparentRGBA, kCountdownFadeSeconds)}),
        kVanishTimeline);
    addTimelinewithID(
        Timeline::create({scaleKey(1, 0), scaleKey(0, kVanishSeconds), colorKey(solidOpaqueRGBA, 0),
                          colorKey(transparentRGBA, kVanishSeconds)}),
        kVanishTimeline);
}

void Star::startBobbing() {
    // The path is fixed here from the current position, so a star placed later would bob around
    // the old spot. Negative depths lie above: from a `y` of 50.5 the keys are 50, 47, 50, 53 and
    // 50.
    const auto below = [this](float depth) { return Vector{std::trunc(x), std::trunc(y + depth)}; };
    addTimelinewithID(
        Timeline::create(
            {positionKey(below(0), 0, FRAME_TRANSITION_EASE_IN),
             positionKey(below(-kBobHeight), kQuarterBobSeconds, FRAME_TRANSITION_EASE_OUT),
             positionKey(below(0), kQuarterBobSeconds, FRAME_TRANSITION_EASE_IN),
             positionKey(below(kBobHeight), kQuarterBobSeconds, FRAME_TRANSITION_EASE_OUT),
             positionKey(below(0), kQuarterBobSeconds, FRAME_TRANSITION_EASE_IN)},
            TIMELINE_REPLAY),
        kIdleTimeline);
    playWithHeadStart(*this);
}

void Star::addSparkle() {
    Animation* sparkle = makeCenteredChild(*this);
    sparkle->doRestoreCutTransparency();
    sparkle->addAnimationWithIDDelayLoopFirstLast(kIdleTimeline, kSparkleFrameDelay,
                                                  TIMELINE_REPLAY, STAR_QUAD_SPARKLE_FIRST,
                                                  STAR_QUAD_SPARKLE_LAST);
    playWithHeadStart(*sparkle);
}

void Star::update(float delta) {
    // An untimed star has `time` at zero as well, so zero means run out only beside a positive
    // `timeout`.
    if (timeout > 0) {
        moveVariableToTarget(&time, 0, 1, delta);
    }
    KSRGameObject::update(delta);
}

void Star::draw() {
    if (timedAnim != nullptr) {
        timedAnim->draw();
    }
    KSRGameObject::draw();
}
