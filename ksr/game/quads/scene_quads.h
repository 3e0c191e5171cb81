// The level scene's backgrounds, signs, star counter and one-shot effects.
#pragma once

/// "bgr_01.jpeg" to "bgr_09.jpeg". The screen-sized quad is repeated over a larger map; a seam is a
/// strip that covers the joint, at its offset. A box has only the quads that its levels need.
enum BackgroundQuad : int {
    BACKGROUND_QUAD_SCREEN = 0,
    BACKGROUND_QUAD_WIDE_MAP_SEAM = 1,
    BACKGROUND_QUAD_TALL_MAP_SEAM = 2,
    BACKGROUND_QUAD_TALL_MAP_SEAM_OF_FIRST_BOX = 1,
    BACKGROUND_QUAD_EARTH_MARKER = 3,  ///< Seventh box: its offset is the earth's centre.
};

/// "tutorial_signs.png": the level elements "tutorial01" to "tutorial10", in order.
enum TutorialSignQuad : int {
    TUTORIAL_SIGN_QUAD_FIRST = 0,
    TUTORIAL_SIGN_QUAD_COUNT = 10,
};

/// "hud_star.png": a slot of the counter filling up. The slots lie one uncut width apart.
enum HudStarQuad : int {
    HUD_STAR_QUAD_EMPTY = 0,
    HUD_STAR_QUAD_FULL = 10,
};

// Each of these pictures is a single sequence from quad 0.
inline constexpr int STAR_DISAPPEAR_QUAD_LAST = 12;  ///< "obj_star_disappear.png"
inline constexpr int BUBBLE_POP_QUAD_LAST = 11;      ///< "obj_bubble_pop.png"
inline constexpr int BUBBLE_FLIGHT_QUAD_LAST = 12;   ///< "obj_bubble_flight.png", a loop
