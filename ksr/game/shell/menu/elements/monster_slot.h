#pragma once

#include "ksr/engine/scene/image/image.h"

class ScrollableContainer;

/// What lies behind a box's window. Its children show only through a slit that moves with the box.
/// It must carry no transformation or colour, which it would not always restore.
class MonsterSlot : public Image {
public:
    void draw() override;

    ScrollableContainer* container = nullptr;  ///< The strip; not retained.
    // The scroll positions between which the children are drawn.
    float startX = 0;
    float endX = 0;
};

inline constexpr auto MonsterSlot_create = createFromTexture<MonsterSlot>;
inline constexpr auto MonsterSlot_createWithResID = createFromResource<MonsterSlot>;
inline constexpr auto MonsterSlot_createWithResIDQuad = createFromResourceQuad<MonsterSlot>;
