// The creature's two sheets. Every frame is cut from a picture of 206 x 200, with the mouth at its
// centre, and is shown for 0.05 s.
#pragma once

/// "char_animations.png"
enum CreatureQuad : int {
    CREATURE_QUAD_SAD_FIRST = 0,
    CREATURE_QUAD_SAD_LAST = 12,
    CREATURE_QUAD_MOUTH_OPENING_FIRST = 13,
    CREATURE_QUAD_MOUTH_OPENING_LAST = 21,  ///< Held while the candy is near.
    CREATURE_QUAD_MOUTH_CLOSING_FIRST = 22,
    CREATURE_QUAD_MOUTH_CLOSING_LAST = 25,
    CREATURE_QUAD_CHEWING_FIRST = 26,  ///< A loop.
    CREATURE_QUAD_CHEWING_LAST = 34,
    CREATURE_QUAD_EYELIDS_HALF = 35,  ///< The lids alone, drawn over the idle loop's first frames.
    CREATURE_QUAD_EYELIDS_SHUT = 36,
    CREATURE_QUAD_EXCITED_FIRST = 37,
    CREATURE_QUAD_EXCITED_LAST = 56,
    CREATURE_QUAD_PUZZLED_FIRST = 57,  ///< The mouth has closed on nothing.
    CREATURE_QUAD_PUZZLED_LAST = 83,
    CREATURE_QUAD_GREETING_FIRST = 84,
    CREATURE_QUAD_GREETING_LAST = 112,
    CREATURE_QUAD_COUNT = 113,
};

/// "char_animations_idle.png"
enum CreatureIdleQuad : int {
    CREATURE_IDLE_QUAD_LOOP_FIRST = 0,
    CREATURE_IDLE_QUAD_LOOP_LAST = 18,
    CREATURE_IDLE_QUAD_VARIANT_1_FIRST = 19,
    CREATURE_IDLE_QUAD_VARIANT_1_LAST = 43,
    CREATURE_IDLE_QUAD_VARIANT_2_FIRST = 44,  ///< Played twice in a row.
    CREATURE_IDLE_QUAD_VARIANT_2_LAST = 59,
    CREATURE_IDLE_QUAD_COUNT = 60,
};
