#pragma once

#include "ksr/engine/scene/world/game_object.h"
#include "ksr/game/play/objects/object_line.h"

/// An air pump. It blows along the normal of `blowLine`.
class Pump : public GameObject {
public:
    /// Brings `angle` and the line up to the object's position and rotation.
    void updateRotation();

    double angle = 0;  ///< Radians.
    ObjectLine blowLine;
    float touchTimer = 0;  ///< Seconds from a touch until the puff.
    int touch = 0;         ///< The finger that started the timer.
};

inline constexpr auto Pump_create = createFromTexture<Pump>;
inline constexpr auto Pump_createWithResID = createFromResource<Pump>;
inline constexpr auto Pump_createWithResIDQuad = createFromResourceQuad<Pump>;
