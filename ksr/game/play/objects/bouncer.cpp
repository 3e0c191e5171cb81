/*
 * Builds a bouncer from a size and an angle, and keeps two contact lines, 5 units above and below
 * its axis before turning. updateRotation derives them from position, rotation and width, so it
 * must run after any of these change. update does so only for a bouncer with a mover; other code
 * that moves or turns one has to call it.
 */
#include "ksr/game/play/objects/bouncer.h"

#include "ksr/game/quads/level_object_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

/// By size, from 1.
constexpr std::array kPictures{IMAGE_BOUNCER_01, IMAGE_BOUNCER_02};
constexpr float kHalfThickness = 5;
constexpr float kFrameDelay = 0.04f;

}  // namespace

Bouncer* Bouncer::initWithPosXYWidthAndAngle(float posX, float posY, int size, double degrees) {
    if (size < 1 || size > static_cast<int>(kPictures.size())) {
        return nullptr;
    }
    initWithTexture(textureWithResID(kPictures[size - 1]));
    rotation = static_cast<float>(degrees);
    setPosition({posX, posY});
    updateRotation();
    addAnimationWithIDDelayLoopFirstLast(kBounceAnimation, kFrameDelay, TIMELINE_NO_LOOP,
                                         BOUNCER_QUAD_REST, BOUNCER_QUAD_BOUNCE_LAST);
    // An extra frame brings the rest picture back, since the animation plays once and would
    // otherwise stay on the last bounce quad.
    getTimeline(kBounceAnimation)
        ->addKeyFrame(
            makeSingleAction(this, ACTION_SET_DRAWQUAD, BOUNCER_QUAD_REST, 0, kFrameDelay));
    return this;
}

void Bouncer::updateRotation() {
    const int halfLength = width / 2;
    angle = angleOf(*this);
    bounceTop = lineAcross(*this, static_cast<float>(halfLength), -kHalfThickness);
    bounceBottom = lineAcross(*this, static_cast<float>(halfLength), kHalfThickness);
}

void Bouncer::update(float delta) {
    KSRGameObject::update(delta);
    if (mover != nullptr) {
        updateRotation();
    }
}
