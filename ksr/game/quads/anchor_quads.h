// The quads of the pictures that rope anchors are made of.
#pragma once

/// "obj_hook_01", "obj_hook_02" and "obj_hook_auto". The rope is drawn between the two.
enum HookQuad : int {
    HOOK_QUAD_BACK = 0,
    HOOK_QUAD_FRONT = 1,
};

/// "obj_hook_regulated", each centred on the anchor.
enum WheelQuad : int {
    WHEEL_QUAD_BASE = 0,       ///< Behind the rope.
    WHEEL_QUAD_SPIRAL = 1,     ///< The wound rope; it turns, and shrinks as rope is let out.
    WHEEL_QUAD_HIGHLIGHT = 2,  ///< The turning rim under a finger.
    WHEEL_QUAD_IDLE = 3,       ///< The turning rim otherwise.
};

/// "obj_hook_movable", all lying horizontally. The track reaches 17 beyond the start of the
/// hook's range and 20 beyond its end.
enum SliderQuad : int {
    SLIDER_QUAD_TRACK_LEFT = 0,
    SLIDER_QUAD_TRACK_RIGHT = 1,
    SLIDER_QUAD_TRACK_CENTER = 2,
    SLIDER_QUAD_PRESSED = 3,
    SLIDER_QUAD_IDLE = 4,
};

/// "obj_spider". Unrotated, the spider walks downward.
enum SpiderQuad : int {
    SPIDER_QUAD_WAKE_FIRST = 0,
    SPIDER_QUAD_WAKE_HELD = 5,
    SPIDER_QUAD_WAKE_LAST = 6,
    SPIDER_QUAD_WALK_FIRST = 7,
    SPIDER_QUAD_WALK_LAST = 10,
    SPIDER_QUAD_FALLING = 11,
    SPIDER_QUAD_CARRYING = 12,
};
