/*
 * Static shortcuts to the shared sound manager. Those that start something read the player's
 * switch at the moment of the call, while stopping and pausing go straight through.
 */
#include "ksr/game/shell/app/ksr_sound_mgr.h"

#include "ksr/engine/app/application.h"
#include "ksr/game/shell/app/ksr_preferences.h"

void KSRSoundMgr::_playSound(int id) {
    if (Preferences::_getBooleanForKey(PREFS_SOUND_ON)) {
        Application::sharedSoundMgr()->playSound(id);
    }
}

// With the switch off the request is dropped, not remembered. Turning sound on later does not
// start the loop; the caller has to ask again.
void KSRSoundMgr::_playSoundLooped(int id) {
    if (Preferences::_getBooleanForKey(PREFS_SOUND_ON)) {
        Application::sharedSoundMgr()->playSoundLooped(id, true);
    }
}

void KSRSoundMgr::_playMusic(int id) {
    if (Preferences::_getBooleanForKey(PREFS_MUSIC_ON)) {
        Application::sharedSoundMgr()->playMusic(id);
    }
}

void KSRSoundMgr::_stopSound(int id, int mode) {
    Application::sharedSoundMgr()->stopSound(id, mode);
}

void KSRSoundMgr::_stopSounds() {
    Application::sharedSoundMgr()->stopAllSounds();
}

void KSRSoundMgr::_stopMusic() {
    Application::sharedSoundMgr()->stopMusic();
}

void KSRSoundMgr::_stopAll() {
    _stopSounds();
    _stopMusic();
}

void KSRSoundMgr::_pause() {
    Application::sharedSoundMgr()->pause();
}

void KSRSoundMgr::_unpause() {
    Application::sharedSoundMgr()->unpause();
}
