#pragma once

#include "ksr/game/play/objects/ksr_game_object.h"

/// A star to collect, perhaps against the clock.
class Star : public KSRGameObject {
public:
    /// A timed star and its `timedAnim` each have a timeline of this id.
    static constexpr int kVanishTimeline = 1;

    void draw() override;
    void update(float delta) override;

    /// Call it once `timeout` and the position are set.
    void createAnimations();

    float time = 0;                  ///< Seconds left.
    float timeout = 0;               ///< Seconds; a star without a positive one stays.
    Animation* timedAnim = nullptr;  ///< A child; null without a timeout.

private:
    void addCountdown();
    void startBobbing();
    void addSparkle();
};

inline constexpr auto Star_create = createFromTexture<Star>;
inline constexpr auto Star_createWithResID = createFromResource<Star>;
inline constexpr auto Star_createWithResIDQuad = createFromResourceQuad<Star>;
