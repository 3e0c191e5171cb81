#pragma once

#include "ksr/engine/scene/world/game_object.h"

/// A bubble that waits to carry the candy upward. It is `taken` once it has done so.
class Bubble : public GameObject {};

inline constexpr auto Bubble_create = createFromTexture<Bubble>;
inline constexpr auto Bubble_createWithResID = createFromResource<Bubble>;
inline constexpr auto Bubble_createWithResIDQuad = createFromResourceQuad<Bubble>;
