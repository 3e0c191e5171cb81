// The creature that waits for the candy.
#pragma once

#include "ksr/engine/scene/world/game_object.h"

enum CreatureTimeline : int {
    CREATURE_IDLE = 0,
    CREATURE_IDLE_VARIANT_1 = 1,
    CREATURE_IDLE_VARIANT_2 = 2,
    CREATURE_EXCITED = 3,
    CREATURE_PUZZLED = 4,
    CREATURE_SAD = 5,
    CREATURE_SWALLOWING = 6,
    CREATURE_MOUTH_OPENING = 7,
    CREATURE_MOUTH_CLOSING = 8,
    CREATURE_CHEWING = 9,
    CREATURE_GREETING = 10,
};

/// One of the creature's two picture sheets. Either can be asked for any timeline; the one that
/// has it is then the only one visible.
class CharAnim : public GameObject {
public:
    void playTimeline(int id) override;

    CharAnim* partner = nullptr;  ///< Not retained.
};

inline constexpr auto CharAnim_create = createFromTexture<CharAnim>;
inline constexpr auto CharAnim_createWithResID = createFromResource<CharAnim>;
inline constexpr auto CharAnim_createWithResIDQuad = createFromResourceQuad<CharAnim>;

struct Creature {
    /// `idleListener` hears the key frames of the idle loop and passes them to `onIdleKeyFrame`.
    void create(Vector position, int pack, TimelineDelegate* idleListener);
    void release();

    void onIdleKeyFrame(int index);
    void onStarCollected();
    /// Opens the mouth for a candy that is near, and closes it once that has gone.
    void watchCandy(Vector candyPosition, float delta);
    void draw();

    // Retained.
    CharAnim* target = nullptr;
    CharAnim* targetIdle = nullptr;
    Image* support = nullptr;

    Animation* blink = nullptr;  ///< A child of `targetIdle`.
    int blinkTimer = 0;          ///< Idle loops until the next blink.
    int idlesTimer = 0;          ///< Idle loops until the next idle variant.

    bool mouthOpen = false;
    float mouthCloseDelay = 0;  ///< Seconds until it looks whether the candy has gone.
    int mouthClosedCount = 0;

private:
    void addAnimations();
    void addBlink();
    void closeMouth();
};
