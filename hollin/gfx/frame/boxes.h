// The boxes that a frame may carry, and the vocabulary of the hit tests on them.
#pragma once

#include <cstdint>
#include <vector>

#include "hollin/platform/runtime/geometry.h"

/// How a frame file stores its boxes; the high four bits of its type byte.
enum BoxKind : uint8_t {
    BOX_KIND_SMALL = 0,        ///< Up to 15 attack and 15 damage boxes, one byte to a value.
    BOX_KIND_ATTACK_ONLY = 1,  ///< Up to 255 attack boxes.
    BOX_KIND_POINTS = 2,       ///< Up to 255 reference points.
    BOX_KIND_LARGE = 3,        ///< Up to 255 attack and 255 damage boxes.
};

/// The menus lay their items out by the attack boxes and take touches in the damage boxes.
enum BoxList : int32_t {
    BOX_LIST_ATTACK = 0,
    BOX_LIST_DAMAGE = 1,
    BOX_LIST_ALL = 2,
};

/// Which boxes a hit test tries. Between two frames, a side with neither list chosen uses both.
enum HitFlag : uint16_t {
    HIT_TEST_ATTACK = 0x01,
    HIT_TEST_DAMAGE = 0x02,
    HIT_TEST_OTHER_ATTACK = 0x10,
    HIT_TEST_OTHER_DAMAGE = 0x20,
    HIT_TEST_YES_OR_NO = 0xFF00,  ///< Every hit is reported as `HIT_ANY`.
};

/// What kind of box was hit first; in a pair, the tested frame's box is named first.
enum HitResult : uint8_t {
    HIT_NONE = 0,
    HIT_ANY = 1,
    HIT_ATTACK = 2,
    HIT_DAMAGE = 3,
    HIT_ATTACK_DAMAGE = 4,
    HIT_DAMAGE_ATTACK = 5,
    HIT_ATTACK_ATTACK = 6,
    HIT_DAMAGE_DAMAGE = 7,
};

struct FrameBoxes {
    BoxKind kind = BOX_KIND_SMALL;
    int attackCount = 0;
    /// From the frame's origin, attack boxes first. A reference point is a box of no size.
    std::vector<TGXRECT> all;

    int count() const { return static_cast<int>(all.size()); }
    bool isAttack(int index) const { return index < attackCount; }
};
