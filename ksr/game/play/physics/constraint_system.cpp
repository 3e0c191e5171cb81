/*
 * Advances a set of linked points by one time step, and can draw them for debugging. In update
 * each point first moves freely, and then relaxationTimes passes pull the links towards their rest
 * lengths. Each pass starts from the positions the last one left, so more passes hold the links
 * more tightly.
 */
#include "ksr/game/play/physics/constraint_system.h"

#include <GLES/gl.h>

#include "ksr/engine/graphics/shapes.h"

namespace {

constexpr RGBAColor kLinkColor{0.5f, 0.1f, 0.5f, 1};
constexpr RGBAColor kPointColor{1, 1, 0, 0.5f};
constexpr float kPointRadius = 3;
constexpr int kPointSegments = 15;

}  // namespace

ConstraintSystem* ConstraintSystem::init() {
    NSObject::init();
    parts = (new DynamicArray)->init();
    return this;
}

void ConstraintSystem::dealloc() {
    releaseAndClear(parts);
    NSObject::dealloc();
}

void ConstraintSystem::update(float delta) {
    for (ConstraintedPoint* point : parts->each<ConstraintedPoint>()) {
        point->update(delta, 1);
    }
    // Runs after the whole loop, because a link shifts both of its ends and needs both already
    // moved.
    relaxLinks();
}

void ConstraintSystem::relaxLinks() {
    for (int pass = 0; pass < relaxationTimes; ++pass) {
        parts->visitDirectly<ConstraintedPoint>(satisfyConstraints);
    }
}

void ConstraintSystem::draw() {
    glLineWidth(1);
    for (const ConstraintedPoint* point : parts->each<ConstraintedPoint>()) {
        for (const Constraint* link : point->constraints->each<Constraint>()) {
            const Vector end = link->other->pos;
            drawSegment(point->pos.x, point->pos.y, end.x, end.y, kLinkColor);
        }
    }
    // A second loop, so that the circles lie over the lines.
    for (const ConstraintedPoint* point : parts->each<ConstraintedPoint>()) {
        drawCircle(point->pos.x, point->pos.y, kPointRadius, kPointSegments, kPointColor);
    }
}
