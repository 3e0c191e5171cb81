// Runs an application through the library's exported natives, as the Java shell does.
#pragma once

#include <functional>

#include "hollin/platform/mc/key_codes.h"
#include "hollin/platform/mc/platform_size.h"
#include "tests/support/hollin/hollin_shell.h"

namespace support {

/// Loads the library into a shell. What is still running at the end is shut down in order.
class HollinDriver {
public:
    static constexpr int kFrameMs = 16;
    static constexpr int kHoldMs = 150;

    explicit HollinDriver(HollinShell& shell);
    ~HollinDriver();
    HollinDriver(const HollinDriver&) = delete;
    HollinDriver& operator=(const HollinDriver&) = delete;

    /// Announces a new surface, which starts the application unless it is running.
    void start(int width = kFrameWidth, int height = kFrameHeight);
    void stop();
    void pause();
    /// Comes back on a new surface of the same size.
    void resume();

    /// Lets the time pass and renders once. One that is a tick long or longer runs one tick.
    void frame(int milliseconds = kFrameMs);
    /// Renders a frame every `kFrameMs`.
    void run(int milliseconds);
    /// False when the condition does not hold within the limit.
    bool runUntil(const std::function<bool()>& condition, int limitMs);

    // No time passes in these.
    void sendEvent(int type, int p1, int p2 = 0);
    void keyDown(int key);
    void keyUp(int key);
    void touchDown(int x, int y);
    void touchMove(int x, int y);
    void touchUp(int x, int y);

    // These hold for `kHoldMs`, and return on the release.
    void key(int key);
    void tap(int x, int y);

private:
    template <class Native, class... Arguments>
    void call(Native native, Arguments... arguments) {
        m_shell.jvm().callNative([&](JNIEnv* env) { native(env, nullptr, arguments...); });
    }

    HollinShell& m_shell;
    int m_width = kFrameWidth;
    int m_height = kFrameHeight;
    bool m_running = false;
};

}  // namespace support
