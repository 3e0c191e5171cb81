/*
 * Drives the library through its exported natives, one simulated frame after another. The
 * constructor sets up simulated time, installs the hooks and loads the library; `start` then sends
 * the surface size and the service objects. Time moves on in `frame`, on which `run`, `runUntil`,
 * `tap` and `swipe` are built, while single touches and keys are delivered at once. The destructor
 * undoes what would otherwise carry over in globals to the next shell.
 */
#include "tests/support/ksr/puzzle_shell.h"

#include "desktop/standin/standin.h"
#include "ksr/engine/app/application.h"
#include "ksr/engine/host/natives.h"

namespace support {
namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 480;
constexpr int kMicrosecondsPerMillisecond = 1000;

}  // namespace

PuzzleShell::PuzzleShell() : PuzzleShell(hooksFor<Application>()) {}

// Simulation is switched on before the library loads, so no later step runs on real time or
// unseeded random numbers.
PuzzleShell::PuzzleShell(const GameHooks& hooks, uint32_t seed) {
    standin::simulate(seed);
    installGameHooks(hooks);
    JNI_OnLoad(FakeJvm::vm(), nullptr);
}

PuzzleShell::~PuzzleShell() {
    destroy();
    resume();  // A pause outlives a library that was never started.
    LANGUAGE = LANG_EN;
    SCREEN_WIDTH = kScreenWidth;
    SCREEN_HEIGHT = kScreenHeight;
    // The two assignments above restore the logical size; this fits it to a surface of the same
    // size again.
    fitScreenToSurface(kScreenWidth, kScreenHeight, false);
}

void PuzzleShell::start() {
    call(KSR_RENDERER(nativeResize), surfaceWidth, surfaceHeight, noHd);
    call(KSR_RENDERER(nativeInit), jvm.newObject(kLoaderClass), jvm.newObject(kSoundClass),
         jvm.newObject(kPreferencesClass), jvm.newObject(kSaveClass),
         offersAnalytics ? jvm.newObject(kAnalyticsClass) : nullptr, jvm.newObject(kVideoClass),
         offersScorer ? jvm.newObject(kScorerClass) : nullptr, nullptr, language);
}

void PuzzleShell::destroy() {
    call(KSR_RENDERER(nativeDestroy));
}

void PuzzleShell::pause() {
    call(KSR_RENDERER(nativePause));
}

void PuzzleShell::resume() {
    call(KSR_RENDERER(nativeResume));
}

void PuzzleShell::frame() {
    // Comes before the tick, so a callback asked for in one frame arrives at the start of the
    // next.
    deliverAnswers();
    standin::advance(kFrameMilliseconds * kMicrosecondsPerMillisecond);
    call(KSR_RENDERER(nativeTick), kFrameMilliseconds);
    call(KSR_RENDERER(nativeRender));
    if (afterFrame) {
        afterFrame();
    }
}

void PuzzleShell::run(int milliseconds) {
    // Rounds up to whole frames: the 150 ms of a tap take 10 frames, or 160 ms.
    for (int passed = 0; passed < milliseconds; passed += kFrameMilliseconds) {
        frame();
    }
}

bool PuzzleShell::runUntil(const std::function<bool()>& done, int milliseconds) {
    // `done` is asked before the first frame and again after the last, so a condition that already
    // holds costs no time, and one met by the final frame still counts.
    for (int passed = 0; !done(); passed += kFrameMilliseconds) {
        if (passed >= milliseconds) {
            return false;
        }
        frame();
    }
    return true;
}

bool PuzzleShell::runUntilCalled(const std::string& text, int milliseconds) {
    return runUntil([&] { return called(text); }, milliseconds);
}

void PuzzleShell::touch(TouchKind kind, Vector position, int slot) {
    // Tests give logical positions, but the native expects surface pixels, as a real touch would
    // bring them.
    call(KSR_RENDERER(nativeTouchAdd), slot, kind, transformToRealX(position.x),
         transformToRealY(position.y));
    call(KSR_RENDERER(nativeTouchProcess));
}

bool PuzzleShell::back() {
    return call(KSR_RENDERER(nativeBackPressed)) != JNI_FALSE;
}

bool PuzzleShell::menu() {
    return call(KSR_RENDERER(nativeMenuPressed)) != JNI_FALSE;
}

void PuzzleShell::tap(Vector position) {
    down(position);
    run(kTapMilliseconds);
    up(position);
}

void PuzzleShell::swipe(Vector from, Vector to, int steps) {
    down(from);
    for (int step = 1; step <= steps; ++step) {
        // Measured from the start each time, so rounding does not add up and the last step lands
        // on `to`. With two steps, the finger stops halfway and at the end.
        move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        frame();
    }
    up(to);
}

}  // namespace support
