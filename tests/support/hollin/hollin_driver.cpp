/*
 * Drives the application by calling the library's native entry points, each through the template
 * `call`, which runs them on the shell's fake JVM. Construction loads the library, `start`
 * initialises it and passes the surface size, and destruction stops what still runs. Of these
 * methods, `frame` alone moves the simulated clock; `runUntil` repeats it, and `run`, `key` and
 * `tap` rest on that. Events go in at once and take no time themselves.
 */
#include "tests/support/hollin/hollin_driver.h"

#include <algorithm>

#include "desktop/standin/standin.h"
#include "hollin/platform/jni/natives.h"
#include "hollin/platform/runtime/clet.h"

namespace support {
namespace {

// The linker has passed the game's archive by the time that the runtime asks for its hooks.
[[gnu::used]] const auto kLinkFrameHook = &GxCreateFrameT1;
[[gnu::used]] const auto kLinkHeapHook = &GxCreateGlobalHeap;

}  // namespace

HollinDriver::HollinDriver(HollinShell& shell) : m_shell(shell) {
    JNI_OnLoad(FakeJvm::vm(), nullptr);
    call(Java_com_torvane_lattix_Natives_InitializeJNIGlobalRef);
}

HollinDriver::~HollinDriver() {
    if (m_running) {
        stop();
    }
}

void HollinDriver::start(int width, int height) {
    m_width = width;
    m_height = height;
    m_running = true;
    call(Java_com_torvane_lattix_Natives_NativeInit);
    call(Java_com_torvane_lattix_Natives_NativeResize, width, height);
}

// Clears the flag, so that the destructor does not destroy the application a second time after an
// explicit stop.
void HollinDriver::stop() {
    m_running = false;
    call(Java_com_torvane_lattix_Natives_NativeDestroyClet);
}

void HollinDriver::pause() {
    call(Java_com_torvane_lattix_Natives_NativePauseClet);
}

// Goes through `start` with the remembered size, so the surface is announced before the
// application is told to resume.
void HollinDriver::resume() {
    start(m_width, m_height);
    call(Java_com_torvane_lattix_Natives_NativeResumeClet);
}

void HollinDriver::frame(int milliseconds) {
    // The clock moves before the render, which therefore sees the new time. It counts in
    // microseconds: 16 ms become 16000. Widening first keeps the product from overflowing an int.
    standin::advance(int64_t{milliseconds} * 1000);
    call(Java_com_torvane_lattix_Natives_NativeRender);
}

void HollinDriver::run(int milliseconds) {
    runUntil([] { return false; }, milliseconds);
}

// The condition is tested before the limit, so one that already holds gives true even with a limit
// of 0, and one that the last frame fulfils still counts.
bool HollinDriver::runUntil(const std::function<bool()>& condition, int limitMs) {
    for (int left = limitMs; !condition(); left -= kFrameMs) {
        if (left <= 0) {
            return false;
        }
        // The last frame is cut to what is left, so exactly the limit passes: 150 ms make nine
        // frames of 16 ms and one of 6 ms.
        frame(std::min(left, kFrameMs));
    }
    return true;
}

void HollinDriver::sendEvent(int type, int p1, int p2) {
    call(Java_com_torvane_lattix_Natives_handleCletEvent, type, p1, p2);
}
void HollinDriver::keyDown(int key) {
    sendEvent(GX_EVENT_KEY_PRESS, key);
}
void HollinDriver::keyUp(int key) {
    sendEvent(GX_EVENT_KEY_RELEASE, key);
}
void HollinDriver::touchDown(int x, int y) {
    sendEvent(GX_EVENT_POINTER_PRESS, x, y);
}
void HollinDriver::touchMove(int x, int y) {
    sendEvent(GX_EVENT_POINTER_MOVE, x, y);
}
void HollinDriver::touchUp(int x, int y) {
    sendEvent(GX_EVENT_POINTER_RELEASE, x, y);
}

void HollinDriver::key(int key) {
    keyDown(key);
    run(kHoldMs);
    keyUp(key);
}

void HollinDriver::tap(int x, int y) {
    touchDown(x, y);
    run(kHoldMs);
    touchUp(x, y);
}

}  // namespace support
