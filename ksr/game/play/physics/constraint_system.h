#pragma once

#include "ksr/game/play/physics/constrainted_point.h"

/// Points that are stepped together.
class ConstraintSystem : public NSObject {
public:
    ConstraintSystem* init() override;
    void dealloc() override;

    virtual void addPart(ConstraintedPoint* point) { parts->addObject(point); }
    virtual void addPartAt(ConstraintedPoint* point, int index) {
        parts->insertObjectatIndex(point, index);
    }
    virtual void update(float delta);
    /// A debugging picture of the points and their links. The caller turns texturing off.
    virtual void draw();
    virtual void debugOutput() {}

    int partCount() const { return parts->count(); }
    /// Null outside the system.
    ConstraintedPoint* partAt(int index) const { return parts->at<ConstraintedPoint>(index); }

    DynamicArray* parts = nullptr;  ///< Of `ConstraintedPoint`.
    int relaxationTimes = 1;

protected:
    void relaxLinks();
};
