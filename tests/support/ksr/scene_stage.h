// A started engine for tests of single elements, with pictures and fonts made in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "ksr/engine/scene/text/font.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace support {

/// A quad of a test picture, filled with one opaque colour.
struct SheetQuad {
    Rectangle rect;
    uint32_t rgb = 0xFFFFFF;
    Vector offset{};
};

/// Everything that it makes is autoreleased, and the pool drains when the stage goes.
class SceneStage {
public:
    static constexpr int kSheetWidth = 128;
    static constexpr int kSheetHeight = 64;

    explicit SceneStage(int surfaceWidth = 320, int surfaceHeight = 480);
    ~SceneStage();

    /// Transparent outside its quads, and drawn without filtering.
    static Texture2D* makeSheet(const std::vector<SheetQuad>& quads);
    /// White blocks 12 high: "a" and "b" are 10 wide, "." 2 and a space 5. Lines lie 2 apart.
    static Font* makeFont(NSMutableDictionary* kerning = nullptr);
    static BaseElement* makeElement(Rectangle box = {});
    /// Makes the shared resource manager answer the id with this object.
    static void setResource(int id, NSObject* resource);

    /// Clears the surface to black and sets the state in which a view draws its elements.
    static void beginFrame();

    PuzzleShell shell;
};

}  // namespace support
