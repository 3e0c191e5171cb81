// The whole puzzle game without its sample data, for tests of logic that the art must not sway.
//
// Every picture is blank, with the catalogue's number of quads. Menu string n reads "s<n>", and
// each level is a candy that hangs on a rope above the creature.
#pragma once

#include "ksr/game/shell/app/ksr_root_controller.h"
#include "tests/support/ksr/puzzle_shell.h"

class GameController;

namespace support {

class BlankGame : public PuzzleShell {
public:
    static constexpr float kQuadSide = 32;
    /// Quad n of every picture has n times this offset.
    static constexpr Vector kQuadStep{4, 8};
    static constexpr Vector kRopeMiddle{160, 100};

    BlankGame();

    // These throw when the screen does not come up.
    void runUntilScreen(RootChild screen);
    /// Starts the library and waits for the main menu.
    void launch();
    /// From any menu view, by the buttons of the box and the level.
    void enterLevel(int box, int level);

    static KSRRootController& root() { return *KSRRootController::shared(); }
    static MenuController& menuScreen();
    static GameController& levelScreen();

    /// Pictures that fail to load, by catalogue row.
    std::vector<int> missingPictures;
};

}  // namespace support
