/*
 * Connects the engine to this game in two ways. Loading the library installs a set of hooks, one
 * of which makes the `KSRApp`, while the others pass a platform event on to the controller it
 * concerns. The application object then supplies the game's own settings, resources, sound,
 * preferences and root controller through the create methods it overrides. Leaving or ending the
 * app also writes the preferences to the store.
 */
#include "ksr/game/shell/app/ksr_app.h"

#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "ksr/game/shell/menu/menu_controller.h"
#include "ksr/game/shell/screens/startup_controller.h"

// Nothing on this platform reads the rows without a name.
const SettingDefault TEMPLATE_APP_SETTINGS[APP_SETTINGS_COUNT] = {
    {0, SETTING_BOOL, true},
    {1, SETTING_BOOL, true},
    {2, SETTING_BOOL, true},
    {3, SETTING_BOOL, true},
    {4, SETTING_BOOL, false},
    {APP_SETTING_FPS, SETTING_INT, 60},
    {APP_SETTING_ORIENTATION, SETTING_INT, ORIENTATION_PORTRAIT},
    {7, SETTING_BOOL, true},
    {APP_SETTING_LOCALE, SETTING_STRING, 0, U"en"},
    {APP_SETTING_RETINA_TOUCH, SETTING_BOOL, true},
};

namespace {

// The hooks are installed while the library's globals are initialised. The comma expression is
// there to give the constant a value.
[[maybe_unused]] const bool hooksInstalled = (installGameHooks(ksrGameHooks()), true);

}  // namespace

// Each controller hook casts a plain `ViewController` without a check, so the caller must pass the
// controller that the hook is meant for.
GameHooks ksrGameHooks() {
    GameHooks hooks;
    hooks.createApplication = []() -> Application* { return new KSRApp; };
    hooks.startupVideoBannerFinished = [](ViewController* startup) {
        static_cast<StartupController*>(startup)->onVideoBannerFinished();
    };
    hooks.gameVideoBannerFinished = [](ViewController* game) {
        static_cast<GameController*>(game)->onVideoBannerFinished();
    };
    hooks.restoreSuccess = [](ViewController* menu) {
        static_cast<MenuController*>(menu)->restoreSuccess();
    };
    hooks.restoreBroken = [](ViewController* menu) {
        static_cast<MenuController*>(menu)->setProblem(RESTORE_BROKEN);
    };
    return hooks;
}

void KSRApp::applicationWillResignActive(UIApplication* application) {
    sharedPreferences()->savePreferences();
    Application::applicationWillResignActive(application);
}

// The base class runs first here, so the shared preferences must still be usable when it returns.
void KSRApp::applicationWillTerminate(UIApplication* application) {
    Application::applicationWillTerminate(application);
    sharedPreferences()->savePreferences();
}

// The null parent makes this controller the top of the tree.
RootController* KSRApp::createRootController() {
    return (new KSRRootController)->initWithParent(nullptr);
}

ApplicationSettings* KSRApp::createAppSettings() {
    return (new KSRApplicationSettings)->init();
}

ResourceMgr* KSRApp::createResourceMgr() {
    return (new KSRResourceMgr)->init();
}

SoundMgr* KSRApp::createSoundMgr() {
    return (new KSRSoundMgr)->init();
}

AppUIViewController* KSRApp::createUIViewController() {
    return (new KSRUIViewController)->init();
}

Preferences* KSRApp::createPreferences() {
    return (new KSRPreferences)->init();
}
