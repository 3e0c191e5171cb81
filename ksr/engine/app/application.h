// The application object: it creates the shared services, finds them and releases them.
#pragma once

#include "ksr/engine/foundation/objects/ns_object.h"

class Accelerometer;
class ApplicationSettings;
class AppUIViewController;
class GLCanvas;
class MovieMgr;
class NSString;
class Preferences;
class ResourceMgr;
class RootController;
class SoundMgr;
class UIApplication;

/// The `UIApplication` is always null on this platform.
class UIApplicationDelegate {
public:
    virtual void applicationDidFinishLaunching(UIApplication*) {}
    virtual void applicationWillTerminate(UIApplication*) {}
    virtual void applicationDidReceiveMemoryWarning(UIApplication*) {}
    virtual void challengeStartedWithGameConfig(NSString*) {}
    virtual void applicationWillResignActive(UIApplication*) {}
    virtual void applicationDidBecomeActive(UIApplication*) {}

protected:
    ~UIApplicationDelegate() = default;
};

class Application : public NSObject, public UIApplicationDelegate {
public:
    /// Calls `finalRelease`.
    void dealloc() override;

    virtual void applicationDidEnterBackground(UIApplication* application);
    virtual void applicationWillEnterForeground(UIApplication* application);
    virtual void applicationSignificantTimeChange(UIApplication*) {}
    void applicationDidFinishLaunching(UIApplication* application) override;
    void applicationWillResignActive(UIApplication* application) override;
    void applicationDidBecomeActive(UIApplication* application) override;

    // Each factory returns an initialised object that the application then owns.
    virtual RootController* createRootController();
    virtual ApplicationSettings* createAppSettings();
    virtual ResourceMgr* createResourceMgr();
    virtual Accelerometer* createAccelerometer();
    virtual SoundMgr* createSoundMgr();
    virtual MovieMgr* createMovieMgr();
    virtual GLCanvas* createCanvas();
    virtual AppUIViewController* createUIViewController();
    virtual Preferences* createPreferences();

    /// Sizes the logical screen by the orientation setting.
    virtual void updateOrientation();
    /// Releases every shared service. A second call finds nothing to do.
    virtual void finalRelease();

    // In the order of their creation. Each is null before that, and after `finalRelease`.
    static ApplicationSettings* sharedAppSettings();
    static GLCanvas* sharedCanvas();
    static AppUIViewController* sharedUIViewController();
    static ResourceMgr* sharedResourceMgr();
    static RootController* sharedRootController();
    static Accelerometer* sharedAccelerometer();
    static SoundMgr* sharedSoundMgr();
    static MovieMgr* sharedMovieMgr();
    static Preferences* sharedPreferences();
};

/// The orientation setting, an `Orientation`; portrait while there are no settings.
int currentOrientation();
