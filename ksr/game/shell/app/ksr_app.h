// The game's application object: it gives the engine the game's own services.
#pragma once

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/app/platform_objects.h"
#include "ksr/engine/host/game_hooks.h"

extern const SettingDefault TEMPLATE_APP_SETTINGS[APP_SETTINGS_COUNT];

class KSRApplicationSettings : public ApplicationSettings {
public:
    const SettingDefault* getSettingsDefaults() override { return TEMPLATE_APP_SETTINGS; }
};

class KSRUIViewController : public AppUIViewController {};

class KSRApp : public Application {
public:
    // Both also save the progress.
    void applicationWillResignActive(UIApplication* application) override;
    void applicationWillTerminate(UIApplication* application) override;

    RootController* createRootController() override;
    ApplicationSettings* createAppSettings() override;
    ResourceMgr* createResourceMgr() override;
    SoundMgr* createSoundMgr() override;
    AppUIViewController* createUIViewController() override;
    Preferences* createPreferences() override;
};

/// What the library installs when it is loaded.
GameHooks ksrGameHooks();
