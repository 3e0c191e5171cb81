// Effects and music, played by the shell. A sound's id is its resource id.
#pragma once

#include <jni.h>

#include "ksr/engine/foundation/objects/ns_object.h"

class NSString;

void initSoundMgrJni(jobject sound);

class SoundMgr : public NSObject {
public:
    SoundMgr* init() override;

    virtual void playSound(int id);
    virtual void playSoundLooped(int id, bool loop);
    /// What `mode` means is up to the shell.
    virtual void stopSound(int id, int mode);
    virtual void stopAllSounds();
    virtual void playMusic(int id);
    virtual void stopMusic();
    /// The application leaves the screen, and comes back.
    virtual void suspend();
    virtual void resume();
    /// The game is paused, and goes on.
    virtual void pause();
    virtual void unpause();

    /// Static, because resources are loaded before the shared sound manager exists.
    static void loadSound(NSString* path, int id);
};
