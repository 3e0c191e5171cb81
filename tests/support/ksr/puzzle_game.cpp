/*
 * Takes the whole game from launch to a won level, by pressing menu buttons and replaying recorded
 * touches. `launch` has to come first, since the screens are reached through the root controller's
 * children. `winLevel` then chains the rest: `enterLevel` waits for the level screen,
 * `playSolution` replays its script, and the recorded calls tell whether the level was won.
 * Waiting is counted in simulated time, and a failed wait throws.
 */
#include "tests/support/ksr/puzzle_game.h"

#include <sstream>
#include <stdexcept>

#include "ksr/game/shell/level_screen/game_controller.h"
#include "ksr/game/shell/menu/menu_controller.h"
#include "tests/support/files.h"

namespace support {
namespace {

constexpr int kPatienceMilliseconds = 10000;
/// The longest that any recorded solution takes from its last touch to the win.
constexpr int kLongestFinish = 12000;

}  // namespace

// Waits for the end of the transition too, as the child can already be active while it still runs.
// The limit of 10000 ms comes to 625 frames of 16 ms.
void PuzzleGame::runUntilScreen(RootChild screen) {
    const auto isUp = [screen] {
        return root().activeChildId == screen && !root().isTransitionRunning();
    };
    if (!runUntil(isUp, kPatienceMilliseconds)) {
        throw std::runtime_error("waited for screen " + std::to_string(screen) + ", but found " +
                                 std::to_string(root().activeChildId));
    }
}

void PuzzleGame::launch() {
    start();
    runUntilScreen(CHILD_MENU);
}

void PuzzleGame::enterLevel(int box, int level) {
    // Both buttons are pressed with no frame between them. Box and level count from 0, as offsets
    // from the first button's id.
    menuScreen().onButtonPressed(MENU_BUTTON_BOX_FIRST + box);
    menuScreen().onButtonPressed(MENU_BUTTON_LEVEL_FIRST + level);
    runUntilScreen(CHILD_GAME);
}

MenuController& PuzzleGame::menuScreen() {
    return *static_cast<MenuController*>(root().getChild(CHILD_MENU));
}

GameController& PuzzleGame::levelScreen() {
    return *static_cast<GameController*>(root().getChild(CHILD_GAME));
}

void PuzzleGame::playSolution(int box, int level) {
    std::filesystem::path file = sampleFolder("ksr") / "solutions" / levelFileName(box, level);
    // `replace_extension` changes `file` itself, so the error below names the script that was
    // looked for.
    std::istringstream lines(readText(file.replace_extension("script")));
    if (lines.str().empty()) {
        throw std::runtime_error("cannot read " + file.string());
    }
    for (std::string line; std::getline(lines, line);) {
        std::string verb;
        Vector values;
        // One command a line, such as "down 160 240" or "wait 500", where x holds the
        // milliseconds. A blank line or an unknown verb does nothing.
        std::istringstream(line) >> verb >> values.x >> values.y;
        if (verb == "wait") {
            run(static_cast<int>(values.x));
        } else if (verb == "down") {
            down(values);
        } else if (verb == "move") {
            move(values);
        } else if (verb == "up") {
            up(values);
        }
    }
}

void PuzzleGame::winLevel(int box, int level) {
    enterLevel(box, level);
    playSolution(box, level);
    // The whole record is searched, so a win reported while the script was still running counts as
    // well.
    if (!runUntilCalled("LEVEL_WON", kLongestFinish)) {
        throw std::runtime_error(levelFileName(box, level) + " was not won");
    }
}

}  // namespace support
