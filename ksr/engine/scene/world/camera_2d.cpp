/*
 * Moves a view position toward a target and applies it as a GL translation. moveToXYImmediate
 * fixes the velocity that update then follows. The position must not change between applying and
 * cancelling the transformation, or the two won't cancel out.
 */
#include "ksr/engine/scene/world/camera_2d.h"

#include <GLES/gl.h>

#include <cmath>

#include "ksr/engine/scene/world/mover.h"

Camera2D* Camera2D::initWithSpeedandType(float initialSpeed, CameraType initialType) {
    NSObject::init();
    speed = initialSpeed;
    type = initialType;
    return this;
}

void Camera2D::moveToXYImmediate(float x, float y, bool immediate) {
    target = {x, y};
    if (immediate) {
        pos = target;
    } else if (type == CAMERA_PROPORTIONAL_SPEED) {
        // A distance of 100 at speed 2 gives 200 units per second, and it doesn't fall as the
        // camera gets nearer.
        offset = (target - pos) * speed;
    } else if (type == CAMERA_CONSTANT_SPEED) {
        offset = velocityToward(pos, target, speed);
    }
}

void Camera2D::update(float delta) {
    if (pos == target) {
        return;
    }
    const Vector moved = pos + offset * delta;
    pos = {std::round(moved.x), std::round(moved.y)};
    if (hasPassedTarget(pos, offset, target)) {
        pos = target;
    }
}

void Camera2D::applyCameraTransformation() {
    glTranslatef(-pos.x, -pos.y, 0);
}

void Camera2D::cancelCameraTransformation() {
    glTranslatef(pos.x, pos.y, 0);
}
