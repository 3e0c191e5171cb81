#pragma once

#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/base_element.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "tests/support/ksr/scene_stage.h"
#include "tests/support/ksr/vector_matchers.h"

/// A started engine with the sound on.
class ObjectStage : public testing::Test, protected support::SceneStage {
protected:
    static constexpr float kStep = 0.01f;

    ObjectStage() { shell.store["SOUND_ON"] = true; }

    /// Stocks a picture of so many quads, each `width` x 10.
    static Texture2D* stock(int id, int quads, float width = 10) {
        Texture2D* sheet = makeSheet(std::vector<support::SheetQuad>(quads, {{0, 0, width, 10}}));
        setResource(id, sheet);
        return sheet;
    }

    static void run(BaseElement* element, int steps) {
        for (int i = 0; i < steps; ++i) {
            element->update(kStep);
        }
    }
};
