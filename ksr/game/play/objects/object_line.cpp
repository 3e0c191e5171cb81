/*
 * Builds the contact lines of turned objects and tests them against an upright square around a
 * point.
 */
#include "ksr/game/play/objects/object_line.h"

#include "ksr/engine/foundation/math/intersection.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/scene/world/game_object.h"

bool ObjectLine::meetsSquare(Vector center, float halfSide) const {
    return lineInRect(start.x, start.y, end.x, end.y, center.x - halfSide, center.y - halfSide,
                      2 * halfSide, 2 * halfSide);
}

double angleOf(const GameObject& object) {
    return object.rotation * kRadiansPerDegree;
}

// At position (100, 50) with no rotation, a halfLength of 30 and a below of 5 give (70, 55) to
// (130, 55). A rotation turns both ends about the position.
ObjectLine lineAcross(const GameObject& object, float halfLength, float below) {
    const auto turned = [&](float along) {
        return vectRotateAround(object.position() + Vector{along, below}, angleOf(object), object.x,
                                object.y);
    };
    return {turned(-halfLength), turned(halfLength)};
}
