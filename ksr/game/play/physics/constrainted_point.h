// Point masses that move by Verlet steps and are held together by links.
#pragma once

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/game/play/physics/material_point.h"

class ConstraintedPoint;

enum ConstraintType : int {
    CONSTRAINT_DISTANCE = 0,
    CONSTRAINT_MAX_DISTANCE = 1,  ///< Only pulls.
    CONSTRAINT_MIN_DISTANCE = 2,  ///< Only pushes.
};

/// A link. It belongs to one point and moves both.
class Constraint : public NSObject {
public:
    ConstraintedPoint* other = nullptr;  ///< Not retained: remove the link before the point goes.
    float restLength = 0;
    ConstraintType type = CONSTRAINT_DISTANCE;
};

class ConstraintedPoint : public MaterialPoint {
public:
    static constexpr float kNoLink = -1;

    /// Owned by the caller, who then runs `init`.
    static ConstraintedPoint* alloc() { return new ConstraintedPoint; }

    ConstraintedPoint* init() override;
    void dealloc() override;
    void resetAll() override;

    virtual void addConstraintwithRestLengthofType(ConstraintedPoint* other, float restLength,
                                                   ConstraintType type);
    virtual void removeConstraints();

    // These concern the first link to the given point, and do nothing when there is none.
    virtual void removeConstraint(const ConstraintedPoint* other);
    virtual void changeConstraintFromTo(const ConstraintedPoint* from, ConstraintedPoint* to);
    virtual void changeConstraintFromTowithRestLength(const ConstraintedPoint* from,
                                                      ConstraintedPoint* to, float restLength);
    virtual void changeRestLengthToFor(float restLength, const ConstraintedPoint* other);
    virtual bool hasConstraintTo(const ConstraintedPoint* other) const;
    /// `kNoLink` when there is none.
    virtual float restLengthFor(const ConstraintedPoint* other) const;

    using MaterialPoint::update;
    /// The Verlet step. `stiffness` scales the acceleration. A step of no time keeps `v`.
    virtual void update(float delta, float stiffness);

    bool hasPrevPos() const { return prevPos.x != kUnset.x; }
    bool isPinned() const { return pin.x != kNotPinned.x; }
    /// Moves the point there and holds it.
    void pinAt(Vector place) { pin = pos = place; }

    Vector prevPos = kUnset;
    Vector pin = kNotPinned;
    DynamicArray* constraints = nullptr;  ///< Of `Constraint`.

private:
    static constexpr Vector kUnset{2147483648.0f, 2147483648.0f};
    static constexpr Vector kNotPinned{-1, -1};

    Constraint* linkTo(const ConstraintedPoint* other) const;
};

/// The Verlet step without virtual dispatch.
void qcpupdate(ConstraintedPoint* point, float delta, float stiffness);
/// One relaxation pass over the point's links. Each end yields in proportion to its inverse weight.
void satisfyConstraints(ConstraintedPoint* point);
