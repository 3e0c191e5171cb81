/*
 * Moves points by their positions alone and draws their links back towards their rest lengths. The
 * step in qcpupdate takes a point's speed from the gap between pos and prevPos. Relaxation then
 * shifts pos without touching prevPos, so a correction also changes the speed of the next step.
 * The methods that edit a link find it by the address of its other end.
 */
#include "ksr/game/play/physics/constrainted_point.h"

#include <algorithm>

namespace {

/// Stands in for the second factor of the squared time step; levels are tuned to it.
constexpr float kNominalStep = 0.016f;

/// The direction in which points on one spot are pushed apart.
constexpr Vector kTieBreak{1, 1};

bool isSlack(const Constraint& link, float length) {
    return (link.type == CONSTRAINT_MAX_DISTANCE && length <= link.restLength) ||
           (link.type == CONSTRAINT_MIN_DISTANCE && length >= link.restLength);
}

// Shares the error between both ends by inverse weight. With a rest length of 30, a span of (40,
// 0) and two weights of 1, the correction is 10 / (40 * 2) = 0.125, so each end moves by 5. A
// pinned other end stays put but still counts in the divisor, so the same pass then leaves a
// length of 35.
void relax(ConstraintedPoint& point, const Constraint& link) {
    ConstraintedPoint& other = *link.other;
    Vector span = other.pos - point.pos;
    // A zero span would make every correction zero, and the two points would never part.
    if (span == vectZero) {
        span = kTieBreak;
    }
    const float length = vectLength(span);
    if (isSlack(link, length)) {
        return;
    }
    const float correction =
        (length - link.restLength) / (std::max(length, 1.0f) * (point.invWeight + other.invWeight));
    point.pos += span * (correction * point.invWeight);
    if (!other.isPinned()) {
        other.pos -= span * (correction * other.invWeight);
    }
}

}  // namespace

ConstraintedPoint* ConstraintedPoint::init() {
    constraints = (new DynamicArray)->init();
    MaterialPoint::init();
    return this;
}

void ConstraintedPoint::dealloc() {
    releaseAndClear(constraints);
    MaterialPoint::dealloc();
}

// Leaves pin alone: a pinned point goes back to its place at the next relaxation.
void ConstraintedPoint::resetAll() {
    MaterialPoint::resetAll();
    prevPos = kUnset;
    removeConstraints();
}

void ConstraintedPoint::addConstraintwithRestLengthofType(ConstraintedPoint* other,
                                                          float restLength, ConstraintType type) {
    Constraint* link = autoreleased(new Constraint);
    link->other = other;
    link->restLength = restLength;
    link->type = type;
    constraints->addObject(link);
}

Constraint* ConstraintedPoint::linkTo(const ConstraintedPoint* other) const {
    for (Constraint* link : constraints->each<Constraint>()) {
        if (link->other == other) {
            return link;
        }
    }
    return nullptr;
}

void ConstraintedPoint::removeConstraint(const ConstraintedPoint* other) {
    if (Constraint* link = linkTo(other)) {
        constraints->removeObject(link);
    }
}

void ConstraintedPoint::removeConstraints() {
    if (constraints != nullptr) {
        constraints->removeAllObjects();
    }
}

void ConstraintedPoint::changeConstraintFromTo(const ConstraintedPoint* from,
                                               ConstraintedPoint* to) {
    // Without a link to `from` the rest length is kNoLink, but the callee then finds no link
    // either, so that value is not stored.
    changeConstraintFromTowithRestLength(from, to, restLengthFor(from));
}

void ConstraintedPoint::changeConstraintFromTowithRestLength(const ConstraintedPoint* from,
                                                             ConstraintedPoint* to,
                                                             float restLength) {
    if (Constraint* link = linkTo(from)) {
        link->other = to;
        link->restLength = restLength;
    }
}

void ConstraintedPoint::changeRestLengthToFor(float restLength, const ConstraintedPoint* other) {
    if (Constraint* link = linkTo(other)) {
        link->restLength = restLength;
    }
}

bool ConstraintedPoint::hasConstraintTo(const ConstraintedPoint* other) const {
    return linkTo(other) != nullptr;
}

float ConstraintedPoint::restLengthFor(const ConstraintedPoint* other) const {
    const Constraint* link = linkTo(other);
    return link != nullptr ? link->restLength : kNoLink;
}

void ConstraintedPoint::update(float delta, float stiffness) {
    qcpupdate(this, delta, stiffness);
}

void qcpupdate(ConstraintedPoint* point, float delta, float stiffness) {
    point->calculateAcceleration();
    point->a = point->totalForce * static_cast<float>(double{delta} * kNominalStep * stiffness);
    // The first step starts from rest. Without this the distance to the kUnset marker would count
    // as speed.
    if (!point->hasPrevPos()) {
        point->prevPos = point->pos;
    }
    point->posDelta = point->a + point->pos - point->prevPos;
    if (delta != 0) {
        point->v = point->posDelta * (1 / delta);
    }
    point->prevPos = point->pos;
    point->pos += point->posDelta;
}

// A pinned point returns before its own links are visited, so a link to it has to belong to the
// free end to have any effect.
void satisfyConstraints(ConstraintedPoint* point) {
    if (point->isPinned()) {
        point->pos = point->pin;
        return;
    }
    point->constraints->visitDirectly<Constraint>(
        [point](const Constraint* link) { relax(*point, *link); });
}
