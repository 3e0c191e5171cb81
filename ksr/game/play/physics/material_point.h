#pragma once

#include <array>

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"

/// Units per second squared.
inline constexpr float kGravity = 784;

/// The acceleration of every point. While it is zero, each falls by its own `gravity`.
extern Vector globalGravity;

/// A point mass, advanced by explicit Euler steps.
class MaterialPoint : public NSObject {
public:
    static constexpr int kForceSlots = 10;

    MaterialPoint* init() override;

    /// The weight must be positive.
    virtual void setWeight(float newWeight);
    virtual void resetForces();
    /// Keeps the weight.
    virtual void resetAll();
    // `id` is below `kForceSlots`.
    virtual void setForcewithID(Vector force, int id);
    virtual void deleteForce(int id) { forces[id] = vectZero; }
    virtual Vector getForce(int id) const { return forces[id]; }
    /// Moves the point and leaves `v` alone.
    virtual void applyImpulseDelta(Vector impulse, float delta);
    /// Euler steps, each shorter than `precision`.
    virtual void updatewithPrecision(float delta, float precision);
    virtual void update(float delta);
    virtual void drawForces() {}

    /// Sums the forces into `totalForce` and divides it by the weight.
    void calculateAcceleration();

    Vector pos;
    Vector posDelta;  ///< The move of the last step.
    Vector v;
    Vector a;           ///< The last step's acceleration times its length.
    Vector totalForce;  ///< After a step, the acceleration.
    float weight = 1;
    float invWeight = 1;
    std::array<Vector, kForceSlots> forces{};
    int highestForceIndex = -1;
    Vector gravity;  ///< A force.
    bool disableGravity = false;
};
