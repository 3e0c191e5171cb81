// The one way up from the native entry points to the game. The engine includes nothing of it.
#pragma once

class Application;
class ViewController;

/// The ids of the root controller's children. The shell's answers find their screen by them.
enum RootChild : int {
    CHILD_STARTUP = 0,
    CHILD_MENU = 1,
    CHILD_LOADING = 2,
    CHILD_GAME = 3,
};

/// A hook that is null is skipped. A controller that is passed is never null.
struct GameHooks {
    /// A new application object, not yet initialised. Without this hook `nativeInit` does nothing.
    Application* (*createApplication)() = nullptr;
    void (*startupVideoBannerFinished)(ViewController* startup) = nullptr;
    void (*gameVideoBannerFinished)(ViewController* game) = nullptr;
    void (*restoreSuccess)(ViewController* menu) = nullptr;
    void (*restoreBroken)(ViewController* menu) = nullptr;
};

/// To be called before `nativeInit`. It is safe in a static initialiser.
void installGameHooks(const GameHooks& hooks);
