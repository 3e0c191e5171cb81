// A `GameScene` on its own, without any screen around it, for tests and for searching solutions.
// It is stepped and drawn as the level screen would, so a level plays the same in both.
#pragma once

#include <functional>
#include <string>

#include "ksr/game/play/game_scene.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace support {

enum class LevelArt {
    /// Empty pictures of the sizes that collision boxes assume. Spikes and bouncers are
    /// `kBlankLengthPerSize` long for each step of their size, and the barrier is as size 2.
    Blank,
    Sample,
    SampleHd,  ///< On a surface of 480 x 800.
};

inline constexpr float kBlankLengthPerSize = 50;

/// Wraps object elements in a level file, with the rope speed 1 unless they hold a design.
std::string levelXml(const std::string& elements, int width = 320, int height = 480);

/// Make one and `load` it as often as needed. At most one exists at a time.
class LevelStage : private GameSceneDelegate {
public:
    explicit LevelStage(LevelArt art = LevelArt::Blank);
    ~LevelStage();

    /// Starts a new scene on that file, which `reload` then finds too. The record of calls and
    /// outcomes starts afresh, and so do the random numbers.
    GameScene& load(const std::string& xml, int box = 0, int level = 0, uint32_t seed = 1);
    GameScene& scene() const { return *m_scene; }
    /// Of the whole candy, or of the left half.
    Vector candyPosition() const;

    /// One step and one drawing.
    void frame();
    void draw();
    void run(int milliseconds);
    /// False when the time runs out first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, int milliseconds);

    // Screen coordinates. No time passes.
    void down(Vector position, int finger = 0);
    void move(Vector position, int finger = 0);
    void up(Vector position, int finger = 0);
    void tap(Vector position);
    void swipe(Vector from, Vector to);

    /// How often the scene has played that sound since `load`.
    int countSound(int id) const;

    PuzzleShell shell;
    int wins = 0;  ///< As reported, which is two seconds after the candy was eaten.
    int losses = 0;

private:
    void gameWon() override { ++wins; }
    void gameLost() override { ++losses; }

    GameScene* m_scene = nullptr;
};

}  // namespace support
