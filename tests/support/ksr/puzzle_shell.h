// The puzzle's shell inside a test: it drives the library through the exported natives, as the
// Java shell does, on simulated time. At most one exists at a time.
#pragma once

#include <functional>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/host/game_hooks.h"
#include "ksr/engine/host/touch_queue.h"
#include "tests/support/ksr/puzzle_services.h"

namespace support {

/// Hooks that start an application of that class, and listen to nothing.
template <class App>
GameHooks hooksFor() {
    GameHooks hooks;
    hooks.createApplication = []() -> Application* { return new App; };
    return hooks;
}

class PuzzleShell : public PuzzleServices {
public:
    static constexpr int kFrameMilliseconds = 16;
    static constexpr int kTapMilliseconds = 150;

    /// With the engine's own `Application`: all services, but no screens.
    PuzzleShell();
    explicit PuzzleShell(const GameHooks& hooks, uint32_t seed = 1);
    /// Destroys the library if it still runs, and puts the screen globals back.
    ~PuzzleShell();

    /// Resizes and initialises. Whatever is in the autorelease pool at that moment is never freed.
    void start();
    /// The store, the backup and the files stay, so `start` can follow as a second launch.
    void destroy();
    void pause();
    void resume();

    /// Pending answers, then one tick and one render.
    void frame();
    /// Whole frames, until at least that much time has passed.
    void run(int milliseconds);
    /// Frames until `done`. False when the time runs out first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, int milliseconds);
    /// Frames until a recorded call holds `text`; one from before counts too.
    [[nodiscard]] bool runUntilCalled(const std::string& text, int milliseconds);

    // Positions are logical. Each of these is delivered at once, and no time passes.
    void down(Vector position, int slot = 0) { touch(TOUCH_DOWN, position, slot); }
    void move(Vector position, int slot = 0) { touch(TOUCH_MOVE, position, slot); }
    void up(Vector position, int slot = 0) { touch(TOUCH_UP, position, slot); }
    bool back();
    bool menu();

    /// Held for `kTapMilliseconds`.
    void tap(Vector position);
    /// In equal steps, with a frame after each.
    void swipe(Vector from, Vector to, int steps = 1);

    /// Calls any native: `shell.call(KSR_RENDERER(nativeTick), 16)`.
    template <class Native, class... Arguments>
    auto call(Native native, Arguments... arguments) {
        return jvm.callNative([&](JNIEnv* env) { return native(env, nullptr, arguments...); });
    }

    // Read by `start`.
    int surfaceWidth = 320;
    int surfaceHeight = 480;
    bool noHd = false;
    int language = LANG_EN;
    bool offersAnalytics = true;
    bool offersScorer = true;
    /// Called at the end of every frame, for a test that follows the game as it runs.
    std::function<void()> afterFrame;

private:
    void touch(TouchKind kind, Vector position, int slot);
};

}  // namespace support
