// The candy and its effects.
#pragma once

/// "obj_candy_01.png" to "obj_candy_03.png": cut from 128 x 134, centred, and drawn at 0.71.
enum CandyQuad : int {
    CANDY_QUAD_BASE = 0,       ///< Below the body. It does not turn.
    CANDY_QUAD_BODY = 1,       ///< Turns with the rope.
    CANDY_QUAD_HIGHLIGHT = 2,  ///< Above the body. It does not turn.
    CANDY_QUAD_CRUMB_FIRST = 3,
    CANDY_QUAD_CRUMB_LAST = 7,
    CANDY_QUAD_LEFT_HALF = 8,
    CANDY_QUAD_RIGHT_HALF = 9,
    CANDY_QUAD_COUNT = 10,
};

/// "obj_candy_fx.png". Glint and flash are centred on the candy by their own boxes, and additive.
enum CandyEffectQuad : int {
    CANDY_EFFECT_QUAD_JOIN_FIRST = 0,
    CANDY_EFFECT_QUAD_JOIN_LAST = 4,
    CANDY_EFFECT_QUAD_GLINT_FIRST = 5,
    CANDY_EFFECT_QUAD_GLINT_LAST = 14,  ///< Stays on show, so it must be blank.
    CANDY_EFFECT_QUAD_STAR_FLASH = 15,
    CANDY_EFFECT_QUAD_COUNT = 16,
};
