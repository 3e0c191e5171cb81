// The base of the level objects that may follow a path.
#pragma once

#include "ksr/engine/scene/world/game_object.h"

/// The mover of level objects. It reads a path exactly as the engine's does.
class KSRMover : public Mover {};

class KSRGameObject : public GameObject {
protected:
    Mover* allocMover() const override { return autoreleased(new KSRMover); }
};
