/*
 * Makes the points and ropes of these tests: a rope is given no head, so it creates its own, while
 * the point passed in becomes its tail and sets where it ends.
 */
#pragma once

#include "ksr/game/play/physics/bungee.h"

inline ConstraintedPoint* makePoint(Vector place, float weight = 1) {
    ConstraintedPoint* point = autoreleased(ConstraintedPoint::alloc())->init();
    point->setWeight(weight);
    point->pos = place;
    return point;
}

/// Autoreleased, with its head pinned.
inline Bungee* makeRope(Vector head, ConstraintedPoint* candy, float length) {
    Bungee* rope = Bungee::allocAndAutorelease()->initWithHeadAtXYTailAtTXTYandLength(
        nullptr, head.x, head.y, candy, candy->pos.x, candy->pos.y, length);
    rope->head->pinAt(head);
    return rope;
}
