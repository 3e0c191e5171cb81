/*
 * Keeps a sock's angle and two entry lines in step with its placement, and flashes a light over
 * it. `createAnimations` builds the light hidden, `flashLight` shows and plays it, and `draw`
 * hides it again once its timeline has stopped. Socks with a mover refresh their lines in each
 * update; for others `updateRotation` must be called after a change of place.
 */
#include "ksr/game/play/objects/sock.h"

#include "ksr/game/quads/level_object_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

constexpr float kHalfOpening = 15;
constexpr float kSecondLineDepth = 1;

constexpr int kLightAnimation = 0;
constexpr float kLightFrameDelay = 0.05f;
/// From the sock's top to the light's bottom.
constexpr float kLightY = 90;

}  // namespace

void Sock::createAnimations() {
    light = Animation_createWithResID(IMAGE_HAT);
    light->anchor = BOTTOM | HCENTER;
    light->parentAnchor = TOP | HCENTER;
    light->y = kLightY;
    light->addAnimationWithIDDelayLoopCountSequence(
        kLightAnimation, kLightFrameDelay, TIMELINE_NO_LOOP,
        {SOCK_QUAD_LIGHT_1, SOCK_QUAD_LIGHT_2, SOCK_QUAD_LIGHT_3, SOCK_QUAD_LIGHT_3});
    light->doRestoreCutTransparency();
    light->visible = false;
    addChild(light);
}

void Sock::flashLight() {
    light->playTimeline(kLightAnimation);
    light->visible = true;
}

void Sock::updateRotation() {
    angle = angleOf(*this);
    entryLine = lineAcross(*this, kHalfOpening, 0);
    entryLine2 = lineAcross(*this, kHalfOpening, kSecondLineDepth);
}

void Sock::update(float delta) {
    KSRGameObject::update(delta);
    // After the base update, so that the lines follow this step's movement.
    if (mover != nullptr) {
        updateRotation();
    }
}

void Sock::draw() {
    const Timeline* flash = light != nullptr ? light->getCurrentTimeline() : nullptr;
    if (flash != nullptr && flash->state == TIMELINE_STOPPED) {
        light->visible = false;
    }
    KSRGameObject::draw();
}
