#pragma once

#include <vector>

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"

class NSString;

/// Carries a position round a closed path and turns an angle. Speeds are per second.
///
/// As text, a path is a circle about the start, such as "RC60" (radius 60; any letter but C runs
/// counter-clockwise), or offsets from the start, "x1,y1,x2,y2". A mover whose path is unusable
/// stands still. An index outside the path is ignored.
class Mover : public NSObject {
public:
    /// The room that a level object reserves for this path.
    static int capacityForPath(const NSString* text);

    virtual Mover* initWithPathCapacityMoveSpeedRotateSpeed(int capacity, int moveSpeed,
                                                            int degreesPerSecond);
    /// Grows the capacity when it is used up.
    virtual void addPathPoint(Vector point);
    virtual void jumpToPoint(int index);
    // A new speed applies from the next point on.
    virtual void setMoveSpeed(float speed);
    virtual void setMoveSpeedforPoint(float speed, int index);
    virtual void setRotateSpeed(float speed) { rotateSpeed = speed; }
    virtual void setMoveReverse(bool backward) { reverse = backward; }
    virtual void setPathFromStringandStart(NSString* text, Vector origin);
    virtual void start();
    virtual void pause() { paused = true; }
    virtual void unpause() { paused = false; }
    virtual void update(float delta);
    virtual void calculateOffset();

    std::vector<float> moveSpeeds;  ///< While heading for each point.
    float rotateSpeed = 0;
    std::vector<Vector> path;  ///< The first `pathLen` are in use.
    int pathLen = 0;
    int pathCapacity = 0;
    Vector pos;
    double angle = 0;  ///< Degrees.
    bool paused = false;
    int targetPoint = 0;
    bool reverse = false;
    float overrun = 0;  ///< Time left over at the last point, spent in the next update.
    Vector offset;      ///< The velocity toward the target.

private:
    void setCapacity(int capacity);
    void addCircle(const NSString& text, Vector center);
    void addOffsets(const NSString& text, Vector origin);
    bool approachTarget(float delta);

    float m_commonSpeed = 0;  ///< For points beyond the capacity.
};

/// Zero when the two are one point.
Vector velocityToward(Vector from, Vector target, float speed);
/// Whether something that moves at `velocity` has left the target behind on either axis.
bool hasPassedTarget(Vector position, Vector velocity, Vector target);
