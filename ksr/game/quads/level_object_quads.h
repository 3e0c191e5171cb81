// The quads of the pictures of bubbles, pumps, socks, bouncers, spikes and stars.
#pragma once

/// "obj_bubble_attached": a bubble that waits for the candy.
enum BubbleQuad : int {
    BUBBLE_QUAD_OVERLAY = 0,      ///< The bubble itself, which goes when it takes the candy.
    BUBBLE_QUAD_STAIN_FIRST = 1,  ///< One of these lies under it, and stays.
    BUBBLE_QUAD_STAIN_LAST = 3,
};

/// "obj_pump". Unrotated, the pump blows upward.
enum PumpQuad : int {
    PUMP_QUAD_REST = 0,
    PUMP_QUAD_BLOW_1 = 1,
    PUMP_QUAD_BLOW_2 = 2,
    PUMP_QUAD_BLOW_3 = 3,
    PUMP_QUAD_DIRT_FIRST = 6,
    PUMP_QUAD_DIRT_LAST = 8,
};

/// "obj_hat". Unrotated, the sock opens upward.
enum SockQuad : int {
    SOCK_QUAD_FIRST_GROUP = 0,
    SOCK_QUAD_OTHER_GROUPS = 1,
    SOCK_QUAD_LIGHT_1 = 2,
    SOCK_QUAD_LIGHT_2 = 3,
    SOCK_QUAD_LIGHT_3 = 4,
};

/// "obj_bouncer_01" and "obj_bouncer_02".
enum BouncerQuad : int {
    BOUNCER_QUAD_REST = 0,
    BOUNCER_QUAD_BOUNCE_LAST = 4,
};

/// "obj_electrodes". Each quad is 130 wider than the stretch that breaks the candy.
enum BarrierQuad : int {
    BARRIER_QUAD_OFF = 0,
    BARRIER_QUAD_SPARKS_FIRST = 1,
    BARRIER_QUAD_SPARKS_LAST = 4,
};

/// "obj_rotatable_spikes_button".
enum SpikeButtonQuad : int {
    SPIKE_BUTTON_QUAD_1_UP = 0,
    SPIKE_BUTTON_QUAD_1_DOWN = 1,
    SPIKE_BUTTON_QUAD_2_UP = 2,
    SPIKE_BUTTON_QUAD_2_DOWN = 3,
};

/// "obj_star_idle", which also holds the gravity switch and the earth.
enum StarQuad : int {
    STAR_QUAD_GLOW = 0,  ///< Behind the sparkle; the star's box is measured in it.
    STAR_QUAD_SPARKLE_FIRST = 1,
    STAR_QUAD_SPARKLE_LAST = 18,
    STAR_QUAD_COUNTDOWN_FIRST = 19,
    STAR_QUAD_COUNTDOWN_LAST = 55,
    STAR_QUAD_GRAVITY_NORMAL = 56,
    STAR_QUAD_GRAVITY_FLIPPED = 57,
    STAR_QUAD_EARTH = 58,
};
