// The lines along which level objects meet the candy.
#pragma once

#include "ksr/engine/foundation/math/vector.h"

class GameObject;

/// In map coordinates.
struct ObjectLine {
    Vector start;
    Vector end;

    bool meetsSquare(Vector center, float halfSide) const;
};

/// The object's rotation in radians.
double angleOf(const GameObject& object);
/// A horizontal line centred `below` under the object's position, then turned with the object.
ObjectLine lineAcross(const GameObject& object, float halfLength, float below);
