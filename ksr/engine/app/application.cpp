/*
 * Creates the engine's services at launch, holds one of each in file-level pointers, and releases
 * them in `finalRelease`. The shared accessors return these pointers, which are null before a
 * service is created and after it is released. Once all services exist, launch connects the root
 * controller to the canvas's touches and activates it. The background and foreground notices go
 * the same way as losing and gaining active state, which suspend and resume the root controller
 * and the sound together.
 */
#include "ksr/engine/app/application.h"

#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/app/platform_objects.h"
#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/host/movie_mgr.h"
#include "ksr/engine/host/preferences.h"
#include "ksr/engine/host/sound_mgr.h"
#include "ksr/engine/resources/resource_mgr.h"

namespace {

constexpr float kShortSide = 320;
constexpr float kLongSide = 480;

ApplicationSettings* appSettings = nullptr;
GLCanvas* canvas = nullptr;
AppUIViewController* uiViewController = nullptr;
ResourceMgr* resourceMgr = nullptr;
RootController* root = nullptr;
Accelerometer* accelerometer = nullptr;
SoundMgr* soundMgr = nullptr;
MovieMgr* movieMgr = nullptr;
Preferences* prefs = nullptr;

/// The service can still be found while it goes: what it owns may ask for it in `dealloc`.
template <class Service>
void releaseService(Service*& service) {
    // Null is skipped and the pointer is cleared afterwards, so `finalRelease` can run once by
    // itself and again from `dealloc`.
    if (service != nullptr) {
        service->release();
        service = nullptr;
    }
}

}  // namespace

void Application::dealloc() {
    finalRelease();
    NSObject::dealloc();
}

void Application::applicationDidFinishLaunching(UIApplication* /*application*/) {
    // The settings come first because `currentOrientation` reads them; without them
    // `updateOrientation` would settle on portrait.
    appSettings = createAppSettings();
    canvas = createCanvas();
    updateOrientation();
    uiViewController = createUIViewController();
    resourceMgr = createResourceMgr();
    // While the root controller is being built, the accessors for accelerometer, sound, movies and
    // preferences still return null.
    root = createRootController();
    accelerometer = createAccelerometer();
    soundMgr = createSoundMgr();
    movieMgr = createMovieMgr();
    prefs = createPreferences();

    canvas->touchDelegate = root;
    canvas->show();
    // Activation comes last, when each shared accessor has its service to return.
    root->activate();
}

void Application::finalRelease() {
    // A started timer holds its owner, which would then outlive the application.
    if (resourceMgr != nullptr) {
        resourceMgr->stopTimer();
    }
    // The root controller goes first, while the services it may look up are still there. The
    // settings go last, so `currentOrientation` gives the configured value during the other
    // releases.
    releaseService(root);
    releaseService(resourceMgr);
    releaseService(accelerometer);
    releaseService(soundMgr);
    releaseService(movieMgr);
    releaseService(prefs);
    releaseService(uiViewController);
    releaseService(canvas);
    releaseService(appSettings);
}

// Going to the background can follow a loss of active state. The second notice then finds the root
// controller suspended and does nothing.
void Application::applicationDidEnterBackground(UIApplication* application) {
    applicationWillResignActive(application);
}

void Application::applicationWillEnterForeground(UIApplication* application) {
    applicationDidBecomeActive(application);
}

void Application::applicationWillResignActive(UIApplication* /*application*/) {
    // The root controller's state stands for the sound's as well, so each suspension is matched by
    // one resumption however often the notices repeat. Both services must exist by now.
    if (!root->isSuspended()) {
        root->suspend();
        soundMgr->suspend();
    }
}

void Application::applicationDidBecomeActive(UIApplication* /*application*/) {
    if (root->isSuspended()) {
        root->resume();
        soundMgr->resume();
    }
}

// The portrait sizes are always 320 by 480, while the screen sizes follow the orientation:
// landscape gives 480 by 320. An unknown orientation leaves the screen sizes as they were.
void Application::updateOrientation() {
    PORTRAIT_SCREEN_WIDTH = kShortSide;
    PORTRAIT_SCREEN_HEIGHT = kLongSide;
    switch (currentOrientation()) {
        case ORIENTATION_PORTRAIT:
        case ORIENTATION_PORTRAIT_UPSIDE_DOWN:
            SCREEN_WIDTH = kShortSide;
            SCREEN_HEIGHT = kLongSide;
            break;
        case ORIENTATION_LANDSCAPE_LEFT:
        case ORIENTATION_LANDSCAPE_RIGHT:
            SCREEN_WIDTH = kLongSide;
            SCREEN_HEIGHT = kShortSide;
            break;
        default:
            break;
    }
}

ApplicationSettings* Application::createAppSettings() {
    // The result of `init` is what is kept, as is the custom with Cocoa-style objects, where it
    // may differ from the object that was allocated.
    return (new ApplicationSettings)->init();
}

GLCanvas* Application::createCanvas() {
    return (new GLCanvas)->initWithFrame({0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
}

AppUIViewController* Application::createUIViewController() {
    return (new AppUIViewController)->init();
}

ResourceMgr* Application::createResourceMgr() {
    return (new ResourceMgr)->init();
}

RootController* Application::createRootController() {
    return (new RootController)->initWithParent(nullptr);
}

Accelerometer* Application::createAccelerometer() {
    return (new Accelerometer)->init();
}

SoundMgr* Application::createSoundMgr() {
    return (new SoundMgr)->init();
}

MovieMgr* Application::createMovieMgr() {
    return (new MovieMgr)->init();
}

Preferences* Application::createPreferences() {
    return (new Preferences)->init();
}

// Like the accessors below, this lends the pointer without retaining it; a caller that keeps it
// past `finalRelease` needs its own reference.
ApplicationSettings* Application::sharedAppSettings() {
    return appSettings;
}

GLCanvas* Application::sharedCanvas() {
    return canvas;
}

AppUIViewController* Application::sharedUIViewController() {
    return uiViewController;
}

ResourceMgr* Application::sharedResourceMgr() {
    return resourceMgr;
}

RootController* Application::sharedRootController() {
    return root;
}

Accelerometer* Application::sharedAccelerometer() {
    return accelerometer;
}

SoundMgr* Application::sharedSoundMgr() {
    return soundMgr;
}

MovieMgr* Application::sharedMovieMgr() {
    return movieMgr;
}

Preferences* Application::sharedPreferences() {
    return prefs;
}

// Can be called at any time: before the settings are created and after they are released it
// answers portrait.
int currentOrientation() {
    return appSettings != nullptr ? appSettings->getInt(APP_SETTING_ORIENTATION)
                                  : ORIENTATION_PORTRAIT;
}
