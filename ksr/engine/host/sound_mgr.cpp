/*
 * Turns sound requests into calls on a Java service and keeps no record of what is playing. An
 * effect is loaded once with its path and id and from then on named by the id alone. Music is not
 * loaded ahead: its path is looked up when it is played.
 */
#include "ksr/engine/host/sound_mgr.h"

#include "ksr/engine/app/application.h"
#include "ksr/engine/host/java_service.h"
#include "ksr/engine/resources/resource_mgr.h"

namespace {

JavaService soundMngr;

}  // namespace

void initSoundMgrJni(jobject sound) {
    soundMngr.attach(sound);
}

SoundMgr* SoundMgr::init() {
    NSObject::init();
    return this;
}

void SoundMgr::loadSound(NSString* path, int id) {
    soundMngr.call("loadSound", "(Ljava/lang/String;I)V", path, id);
}

void SoundMgr::playSound(int id) {
    // Goes through the virtual method, so a subclass that overrides `playSoundLooped` gets the
    // unlooped sounds too.
    playSoundLooped(id, false);
}

void SoundMgr::playSoundLooped(int id, bool loop) {
    soundMngr.call("playSoundLooped", "(IZ)V", id, loop);
}

void SoundMgr::stopSound(int id, int mode) {
    soundMngr.call("stopSound", "(II)V", id, mode);
}

void SoundMgr::stopAllSounds() {
    soundMngr.call("stopAllSounds", "()V");
}

void SoundMgr::playMusic(int id) {
    ResourceMgr* resources = Application::sharedResourceMgr();
    // Without a resource manager, or without a path for the id, no request is sent to the shell.
    if (NSString* path = resources != nullptr ? resources->getPathFromResourceID(id) : nullptr) {
        soundMngr.call("playMusic", "(Ljava/lang/String;)V", path);
    }
}

void SoundMgr::stopMusic() {
    soundMngr.call("stopMusic", "()V");
}

void SoundMgr::suspend() {
    soundMngr.call("suspend", "()V");
}

void SoundMgr::resume() {
    soundMngr.call("resume", "()V");
}

void SoundMgr::pause() {
    soundMngr.call("pause", "()V");
}

void SoundMgr::unpause() {
    soundMngr.call("unpause", "()V");
}
