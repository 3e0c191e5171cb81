#pragma once

#include "ksr/game/play/objects/ksr_game_object.h"
#include "ksr/game/play/objects/object_line.h"

/// The values of a sock's `state`.
enum SockState : int {
    SOCK_RECEIVING = 0,  ///< The candy has just gone in.
    SOCK_THROWING = 1,   ///< The candy comes out here.
    SOCK_READY = 2,
};

/// Passes the candy to another sock of its group.
class Sock : public KSRGameObject {
public:
    void draw() override;
    void update(float delta) override;

    void createAnimations();
    /// Brings `angle` and the lines up to the object's position and rotation.
    void updateRotation();
    /// Shows and plays `light`, as the candy passes through.
    void flashLight();

    int group = 0;
    double angle = 0;  ///< Radians.
    ObjectLine entryLine;
    ObjectLine entryLine2;
    float cooldown = 0;          ///< Seconds until it is ready again.
    Animation* light = nullptr;  ///< A child.
};

inline constexpr auto Sock_create = createFromTexture<Sock>;
inline constexpr auto Sock_createWithResID = createFromResource<Sock>;
inline constexpr auto Sock_createWithResIDQuad = createFromResourceQuad<Sock>;
