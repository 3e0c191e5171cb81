/*
 * Sums gravity and the numbered forces into an acceleration, and moves a point by it in one step
 * or in several shorter ones.
 */
#include "ksr/game/play/physics/material_point.h"

#include <algorithm>

#include "ksr/engine/foundation/math/scalar_math.h"

Vector globalGravity;

MaterialPoint* MaterialPoint::init() {
    NSObject::init();
    setWeight(1);
    resetAll();
    return this;
}

// Weight, inverse and gravity change together here. A weight of 2 gives a gravity of 1568, which
// the division by weight turns back into 784.
void MaterialPoint::setWeight(float newWeight) {
    weight = newWeight;
    invWeight = 1 / newWeight;
    gravity = {0, newWeight * kGravity};
}

void MaterialPoint::resetForces() {
    forces.fill(vectZero);
    highestForceIndex = -1;
}

void MaterialPoint::resetAll() {
    resetForces();
    pos = posDelta = v = a = totalForce = vectZero;
}

void MaterialPoint::setForcewithID(Vector force, int id) {
    forces[id] = force;
    highestForceIndex = std::max(highestForceIndex, id);
}

void MaterialPoint::applyImpulseDelta(Vector impulse, float delta) {
    pos += impulse * delta;
}

void MaterialPoint::updatewithPrecision(float delta, float precision) {
    // The extra step keeps each one below the precision: 1 / 0.4 truncates to 2, so three steps of
    // a third are made.
    const int64_t steps = precision != 0 ? int64_t{truncateToInt(delta / precision)} + 1 : 1;
    for (int64_t i = 0; i < steps; ++i) {
        update(delta / static_cast<float>(steps));
    }
}

void MaterialPoint::calculateAcceleration() {
    totalForce = vectZero;
    if (!disableGravity) {
        totalForce = globalGravity == vectZero ? gravity : globalGravity * weight;
    }
    for (int id = 0; id <= highestForceIndex; ++id) {
        totalForce += forces[id];
    }
    totalForce = totalForce * invWeight;
}

void MaterialPoint::update(float delta) {
    calculateAcceleration();
    a = totalForce * delta;
    // The speed grows first, so the move already uses the new speed.
    v += a;
    posDelta = v * delta;
    pos += posDelta;
}
