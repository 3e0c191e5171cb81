// The natives of shell.Host for the surface and its input.

#include <SDL.h>
#include <jni.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "desktop/native/java_text.h"
#include "desktop/native/surface.h"

namespace {

using desktop::Surface;

/// In the order of `Host.EventKind`.
enum EventKind {
    kQuit,
    kKeyDown,
    kKeyUp,
    kText,
    kMouseDown,
    kMouseMove,
    kMouseUp,
    kLost,
    kRegained,
};

// The position is filled in for mouse events only, and the text for keys and typed text only.
struct Event {
    EventKind kind = kQuit;
    int x = 0;
    int y = 0;
    std::string text{};
};

// Null before openSurface and after close. The functions that use it don't check, so they must be
// called in between.
std::unique_ptr<Surface> g_surface;

// A C++ exception must not cross into the JVM. This turns a std::runtime_error into a pending
// ShellError, which Java sees once the native function returns.
template <class Action>
void reportingErrors(JNIEnv* env, Action action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        env->ThrowNew(env->FindClass("shell/ShellError"), error.what());
    }
}

// The values travel as C variadic arguments, unchecked by the compiler, so their types and order
// must match `signature`.
template <class... Arguments>
jobject newObject(JNIEnv* env, const char* className, const char* signature, Arguments... values) {
    const jclass type = env->FindClass(className);
    return env->NewObject(type, env->GetMethodID(type, "<init>", signature), values...);
}

std::optional<Event> translateKey(const SDL_KeyboardEvent& key) {
    // A held key is one press to a game; only erasing typed text repeats.
    if (key.repeat != 0 && key.keysym.sym != SDLK_BACKSPACE) {
        return {};
    }
    // The text is SDL's name for the key, such as "Space", not what the key would type.
    return Event{key.state == SDL_PRESSED ? kKeyDown : kKeyUp, 0, 0,
                 SDL_GetKeyName(key.keysym.sym)};
}

// Minimising a window can also take its focus, so kLost may arrive twice in a row, and kRegained
// likewise.
std::optional<Event> translateWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return Event{kLost};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return Event{kRegained};
        default:
            return {};
    }
}

std::optional<Event> translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Event{kQuit};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translateKey(event.key);
        case SDL_TEXTINPUT:
            return Event{kText, 0, 0, event.text.text};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                return {};
            }
            return Event{event.button.state == SDL_PRESSED ? kMouseDown : kMouseUp, event.button.x,
                         event.button.y};
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held, so the game gets drags but no
            // hovering.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) {
                return {};
            }
            return Event{kMouseMove, event.motion.x, event.motion.y};
        case SDL_WINDOWEVENT:
            return translateWindowEvent(event.window);
        default:
            return {};
    }
}

}  // namespace

extern "C" {

JNIEXPORT jobject Java_shell_Host_displaySize(JNIEnv* env, jclass) {
    // Stays null if measuring fails; Java then gets the exception, not the null.
    jobject result = nullptr;
    reportingErrors(env, [&] {
        const Surface::Size size = Surface::displaySize();
        result = newObject(env, "shell/Size", "(II)V", size.width, size.height);
    });
    return result;
}

JNIEXPORT void Java_shell_Host_openSurface(JNIEnv* env, jclass, jint width, jint height,
                                           jboolean window) {
    reportingErrors(env, [&] {
        // The new surface is complete before the old one is destroyed, so if its constructor
        // throws, the old one stays in place.
        g_surface = std::make_unique<Surface>(
            width, height, window ? Surface::Kind::kWindow : Surface::Kind::kOffScreen);
    });
}

JNIEXPORT void Java_shell_Host_setTitle(JNIEnv* env, jclass, jstring title) {
    g_surface->setTitle(desktop::fromJava(env, title));
}

// Textures and other objects of the old context are lost with it and have to be loaded again.
JNIEXPORT void Java_shell_Host_replaceContext(JNIEnv* env, jclass) {
    reportingErrors(env, [] { g_surface->replaceContext(); });
}

JNIEXPORT void Java_shell_Host_present(JNIEnv*, jclass) {
    g_surface->present();
}

JNIEXPORT void Java_shell_Host_saveScreenshot(JNIEnv* env, jclass, jstring path) {
    // savePng is found through the namespace of its Picture argument. A failed write reaches Java
    // as a ShellError too.
    reportingErrors(env, [&] { savePng(g_surface->capture(), desktop::fromJava(env, path)); });
}

// Hands over one event a call. Events without a translation are skipped inside the loop, so null
// means that the queue is empty and not that an event was ignored.
JNIEXPORT jobject Java_shell_Host_pollEvent(JNIEnv* env, jclass) {
    SDL_Event raw;
    while (SDL_PollEvent(&raw) != 0) {
        if (const std::optional<Event> event = translate(raw)) {
            return newObject(env, "shell/Host$Event", "(IIILjava/lang/String;)V", jint{event->kind},
                             event->x, event->y, env->NewStringUTF(event->text.c_str()));
        }
    }
    return nullptr;
}

JNIEXPORT void Java_shell_Host_close(JNIEnv*, jclass) {
    // Goes first, because the surface's destructor still needs SDL's video system to delete the
    // context and the window.
    g_surface.reset();
    SDL_Quit();
}

}  // extern "C"
