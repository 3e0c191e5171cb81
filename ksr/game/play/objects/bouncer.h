#pragma once

#include "ksr/game/play/objects/ksr_game_object.h"
#include "ksr/game/play/objects/object_line.h"

/// A trampoline, as long as its picture.
class Bouncer : public KSRGameObject {
public:
    static constexpr int kBounceAnimation = 0;

    void update(float delta) override;

    /// Null for a size other than 1 or 2.
    Bouncer* initWithPosXYWidthAndAngle(float posX, float posY, int size, double degrees);
    /// Brings `angle` and the lines up to the object's position and rotation.
    void updateRotation();

    double angle = 0;  ///< Radians.
    ObjectLine bounceTop;
    ObjectLine bounceBottom;
    float contact = 0;  ///< 1 from a bounce until the candy has left the lines.
};

inline constexpr auto Bouncer_create = createFromTexture<Bouncer>;
inline constexpr auto Bouncer_createWithResID = createFromResource<Bouncer>;
inline constexpr auto Bouncer_createWithResIDQuad = createFromResourceQuad<Bouncer>;
