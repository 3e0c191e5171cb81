// The natives that start, drive and stop the application.
#include "ksr/engine/host/natives.h"

#include <GLES/gl.h>

#include <utility>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/foundation/objects/autorelease_pool.h"
#include "ksr/engine/foundation/timing/ns_timer.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/host/android_api.h"
#include "ksr/engine/host/file_loader.h"
#include "ksr/engine/host/flurry_api.h"
#include "ksr/engine/host/game_hooks.h"
#include "ksr/engine/host/java_service.h"
#include "ksr/engine/host/movie_mgr.h"
#include "ksr/engine/host/preferences.h"
#include "ksr/engine/host/save_mgr.h"
#include "ksr/engine/host/scorer.h"
#include "ksr/engine/host/sound_mgr.h"
#include "ksr/engine/host/touch_queue.h"

namespace {

constexpr float kSecondsPerMillisecond = 0.001f;

// Empty until `installGameHooks` runs; `nativeInit` does nothing while `createApplication` is
// null.
GameHooks gHooks;
Application* gApp = nullptr;
// True from `nativePause` to `nativeResume`. It holds back ticks and drawing, but touches and keys
// still get through.
bool gPaused = false;

bool isRunning() {
    return gApp != nullptr && !gPaused;
}

ViewController* getMenuController() {
    RootController* root = Application::sharedRootController();
    return root != nullptr ? root->getChild(CHILD_MENU) : nullptr;
}

// Does nothing when the game set no such hook or the controller does not exist. `KeepAlive` holds
// the controller until the hook returns, because the hook may lead to its release.
void callHook(void (*hook)(ViewController*), ViewController* controller) {
    if (hook != nullptr && controller != nullptr) {
        const KeepAlive listener(controller);
        hook(controller);
    }
}

}  // namespace

// Has to run before `nativeInit`, which needs `createApplication`.
void installGameHooks(const GameHooks& hooks) {
    gHooks = hooks;
}

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNI_OnUnload(JavaVM*, void*) {}

void KSR_RENDERER(nativeInit)(JNIEnv* env, jobject, jobject loader, jobject sound, jobject prefs,
                              jobject save, jobject analytics, jobject video, jobject scorer,
                              jobject /*unused*/, jint language) {
    // A second call while the application lives is ignored, so there is one application at a time.
    if (gApp != nullptr || gHooks.createApplication == nullptr) {
        return;
    }
    LANGUAGE = language;
    fmInit();
    openTouchQueue();
    // What static initialisers have autoreleased must live for the whole run.
    NSAutoReleasePool::clearPool();

    // Pairs each bridge with the service it talks to. The loader serves three bridges, so it
    // appears three times.
    const std::pair<void (*)(jobject), jobject> bridges[] = {
        {initTextureJni, loader}, {initDataJni, loader},      {initAndroidJni, loader},
        {initSoundMgrJni, sound}, {initFlurryJni, analytics}, {initPreferencesJni, prefs},
        {initSaveMgrJni, save},   {initScorerMgrJni, scorer}, {initVideoMgr, video},
    };
    for (const auto& [initBridge, service] : bridges) {
        // A service that the shell does not offer is left unattached.
        if (service != nullptr) {
            // The parameters are local references that end with this native call, while the
            // bridges need the services for the whole run. Each bridge gets a global reference of
            // its own, so the loader ends up with three.
            initBridge(env->NewGlobalRef(service));
        }
    }

    // Comes after the bridges, so that the game can load textures, data and preferences while it
    // starts.
    gApp = gHooks.createApplication();
    gApp->init();
    gApp->applicationDidFinishLaunching(nullptr);
    // Frees what the start has autoreleased now, instead of at the first tick.
    NSAutoReleasePool::performAutorelease();
}

void KSR_RENDERER(nativeDestroy)(JNIEnv*, jobject) {
    if (gApp == nullptr) {
        return;
    }
    // What the last frame or key left in the pool goes first, while the services still exist.
    NSAutoReleasePool::performAutorelease();
    closeTouchQueue();
    // Sound and preferences are reached through the application's shared objects, so both calls
    // must come before `gApp` is released.
    Application::sharedSoundMgr()->stopAllSounds();
    Application::sharedPreferences()->savePreferences();
    // Timers go before the objects that they may call.
    NSTimer::removeAllEntries();
    releaseAndClear(gApp);
    // Otherwise an application that was destroyed while paused would leave the next one paused
    // from its start.
    gPaused = false;
    // A second drain, for what the teardown itself has autoreleased. Objects that die here may
    // still call a service, so the services are detached last.
    NSAutoReleasePool::performAutorelease();
    JavaService::detachAll();
}

void KSR_RENDERER(nativeResize)(JNIEnv*, jobject, jint width, jint height, jboolean noHd) {
    fitScreenToSurface(width, height, noHd != JNI_FALSE);
}

void KSR_RENDERER(nativeTick)(JNIEnv*, jobject, jlong milliseconds) {
    if (!isRunning()) {
        return;
    }
    // Timers fire before the scene moves, so their effects are part of the same tick. The scene
    // counts in seconds: 16 milliseconds arrive as 0.016.
    NSTimer::fireTimers();
    Application::sharedRootController()->performTick(static_cast<float>(milliseconds) *
                                                     kSecondsPerMillisecond);
    NSAutoReleasePool::performAutorelease();
}

void KSR_RENDERER(nativeRender)(JNIEnv*, jobject) {
    // Clears even when nothing is running, so a paused or unstarted application shows black and
    // not the remains of an old frame.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (isRunning()) {
        Application::sharedRootController()->performDraw();
    }
}

void KSR_RENDERER(nativeTouchAdd)(JNIEnv*, jobject, jint slot, jint kind, jfloat x, jfloat y) {
    // Tests only for the application and not for the pause, so a finger lifted during a pause is
    // still recorded. The queue's touches exist only while the application does.
    if (gApp != nullptr) {
        fileTouch(slot, kind, x, y);
    }
}

void KSR_RENDERER(nativeTouchProcess)(JNIEnv*, jobject) {
    if (gApp != nullptr) {
        deliverTouches(*Application::sharedCanvas());
        NSAutoReleasePool::performAutorelease();
    }
}

void KSR_RENDERER(nativePause)(JNIEnv*, jobject) {
    // A repeated pause is ignored, so the application hears of it once. The flag is set even
    // without an application.
    if (gPaused) {
        return;
    }
    gPaused = true;
    if (gApp != nullptr) {
        gApp->applicationWillResignActive(nullptr);
    }
    // After the application's handler, so that textures which the handler uses are suspended as
    // well.
    Texture2D::suspendAll();
}

void KSR_RENDERER(nativeResume)(JNIEnv*, jobject) {
    if (!gPaused) {
        return;
    }
    // A texture that was used during the pause has a name from the context that is gone.
    Texture2D::suspendAll();
    // Textures come back before the flag is cleared and the application is told, so that its
    // handler and the next frame can draw with them.
    Texture2D::resumeAll();
    gPaused = false;
    if (gApp != nullptr) {
        gApp->applicationDidBecomeActive(nullptr);
    }
}

jboolean KSR_RENDERER(nativeBackPressed)(JNIEnv*, jobject) {
    GLCanvas* canvas = Application::sharedCanvas();
    // Without a canvas the answer is false, which leaves the key to the shell.
    return canvas != nullptr && canvas->backButtonPressed();
}

jboolean KSR_RENDERER(nativeMenuPressed)(JNIEnv*, jobject) {
    GLCanvas* canvas = Application::sharedCanvas();
    return canvas != nullptr && canvas->menuButtonPressed();
}

void KSR_RENDERER(nativeDrawFps)(JNIEnv*, jobject, jint framesPerSecond) {
    if (GLCanvas* canvas = Application::sharedCanvas()) {
        canvas->drawFPS(framesPerSecond);
    }
}

void KSR_RENDERER(videoBannerFinished)(JNIEnv*, jobject) {
    RootController* root = Application::sharedRootController();
    if (root == nullptr) {
        return;
    }
    // Only the startup and game screens have a hook for this. With any other active child the
    // answer is dropped.
    if (root->activeChildId == CHILD_STARTUP) {
        callHook(gHooks.startupVideoBannerFinished, root->activeChild());
    } else if (root->activeChildId == CHILD_GAME) {
        callHook(gHooks.gameVideoBannerFinished, root->activeChild());
    }
}

void KSR_RENDERER(nativePlaybackFinished)(JNIEnv*, jobject, jint handle) {
    MovieMgr::playbackFinished(handle);
}

void KSR_SAVE_MANAGER(restoreSuccess)(JNIEnv*, jobject) {
    // Goes to the menu controller whether or not it is the active child, and is dropped when there
    // is none.
    callHook(gHooks.restoreSuccess, getMenuController());
}

void KSR_SAVE_MANAGER(restoreBroken)(JNIEnv*, jobject) {
    callHook(gHooks.restoreBroken, getMenuController());
}
