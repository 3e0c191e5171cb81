// The whole puzzle game inside a test, by default on the sample data.
#pragma once

#include "ksr/game/shell/app/ksr_app.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "tests/support/ksr/puzzle_shell.h"

class GameController;

namespace support {

class PuzzleGame : public PuzzleShell {
public:
    explicit PuzzleGame(const GameHooks& hooks = ksrGameHooks(), uint32_t seed = 1)
        : PuzzleShell(hooks, seed) {}

    // These throw when the screen does not come up.
    void runUntilScreen(RootChild screen);
    /// Starts the library and waits for the main menu.
    void launch();
    /// From any menu view, by the buttons of the box and the level.
    void enterLevel(int box, int level);

    /// Plays the sample level's recorded solution, from the frame in which the level has started.
    /// Throws when there is none.
    void playSolution(int box, int level);
    /// From any menu view into the level, and on by its solution until it is won. Throws when it is
    /// not.
    void winLevel(int box, int level);

    static KSRRootController& root() { return *KSRRootController::shared(); }
    static MenuController& menuScreen();
    static GameController& levelScreen();
};

}  // namespace support
