#pragma once

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"

enum CameraType : int {
    CAMERA_CONSTANT_SPEED = 0,      ///< `speed` is in units per second.
    CAMERA_PROPORTIONAL_SPEED = 1,  ///< `speed` is per second and unit of distance.
};

/// Scrolls toward a target in whole units, so a step of under half a unit goes nowhere.
class Camera2D : public NSObject {
public:
    virtual Camera2D* initWithSpeedandType(float initialSpeed, CameraType initialType);
    /// Also fixes the velocity, which stays until the next call.
    virtual void moveToXYImmediate(float x, float y, bool immediate);
    virtual void update(float delta);
    virtual void applyCameraTransformation();
    virtual void cancelCameraTransformation();

    CameraType type = CAMERA_CONSTANT_SPEED;
    float speed = 0;
    Vector pos;  ///< The point of the world at the screen's top-left corner.
    Vector target;
    Vector offset;  ///< The velocity.
};
