// One use of each bridge function that asks the shell to do something, and the calls to expect.
// Both shells, the one in the tests and the one in Java, are held to this list.
#pragma once

#include <string>
#include <vector>

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/containers/ns_array.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/android_api.h"
#include "ksr/engine/host/flurry_api.h"
#include "ksr/engine/host/preferences.h"
#include "ksr/engine/host/save_mgr.h"
#include "ksr/engine/host/scorer.h"
#include "ksr/engine/host/sound_mgr.h"
#include "ksr/engine/resources/resource_mgr.h"

namespace support {

// Needs a running application, whose shared managers it uses. The order is part of the contract,
// since kEveryRequest is compared line by line. exitApp() stays last because the shell shuts down
// after it.
inline void sendEveryRequest() {
    // A resource's id is its index, so the empty first entry makes "tune.ogg" number 1, the id
    // that playMusic() turns into a name below. The table is static so that it outlives this call.
    static const ResEntry resources[] = {{}, {constantString(U"tune.ogg"), RESOURCE_SOUND}};
    Application::sharedResourceMgr()->setResList(resources, 2);

    SoundMgr* sound = Application::sharedSoundMgr();
    sound->loadSound(NSS(U"click.ogg"), 30);
    // Reaches the shell as playSoundLooped(30, false); there is no separate call for a sound that
    // plays once.
    sound->playSound(30);
    sound->playSoundLooped(30, true);
    sound->pause();
    sound->unpause();
    sound->stopSound(30, 10000);
    sound->stopAllSounds();
    sound->playMusic(1);
    sound->suspend();
    sound->resume();
    sound->stopMusic();

    // The last argument varies between the setters, so that a flag that is fixed or lost on the
    // way shows up.
    Preferences::_setIntforKey(5200, NSS(U"i"), true);
    Preferences::_setFloatforKey(1.5f, NSS(U"f"), false);
    Preferences::_setBooleanforKey(false, NSS(U"b"), true);
    Preferences::_setStringforKey(NSS(U"text"), NSS(U"s"), false);
    Preferences::_savePreferences();

    SaveMgr::backup();
    // The same array is sent empty and then filled, to cover both "restore([])" and a list with a
    // separator.
    NSArray* keys = NSArray::array();
    SaveMgr::restore(keys);
    keys->addObject(NSS(U"i"));
    keys->addObject(NSS(U"f"));
    SaveMgr::restore(keys);

    FlurryAPI::logEvent(NSS(U"PLAY"));
    FlurryAPI::logEventwithLavelParameter(NSS(U"WON"), NSS(U"Level"), NSS(U"0-1"));
    Scorer::postAchievementName(NSS(U"first"));
    // The two numbers change places on the way, giving gamePlayEnded(2, 1500), and the flag is not
    // passed on.
    Scorer::postLeaderboardResultforLaderboardIdlowestValFirstforGameCenter(1500, 2, true);
    Scorer::activateScorerUIAtProfile();

    AndroidAPI::showBanner();
    AndroidAPI::hideBanner();
    AndroidAPI::showVideoBanner();
    AndroidAPI::openUrl(NSS(U"page"));
    AndroidAPI::exitApp();
}

// A new request needs its line at the same position here. Setting the resource list has none, as
// it does not reach the shell.
inline const std::vector<std::string> kEveryRequest = {
    R"(loadSound("click.ogg", 30))",
    "playSoundLooped(30, false)",
    "playSoundLooped(30, true)",
    "pause()",
    "unpause()",
    "stopSound(30, 10000)",
    "stopAllSounds()",
    R"(playMusic("tune.ogg"))",
    "suspend()",
    "resume()",
    "stopMusic()",
    R"(setIntforKey("i", 5200, true))",
    R"(setFloatforKey("f", 1.5, false))",
    R"(setBooleanforKey("b", false, true))",
    R"(setStringforKey("s", "text", false))",
    "savePreferences()",
    "backup()",
    "restore([])",
    R"(restore(["i", "f"]))",
    R"(logEvent("PLAY"))",
    R"(logEventwithLavelParameter("WON", "Level", "0-1"))",
    R"(postAchievement("first"))",
    "gamePlayEnded(2, 1500)",
    "activateScorerUI()",
    "showBanner()",
    "hideBanner()",
    "showVideoBanner()",
    R"(loadUrl("page"))",
    "exitApp()",
};

}  // namespace support
