// All sound of the game. The player's switches gate what starts, but never what stops.
#pragma once

#include "ksr/engine/host/sound_mgr.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

/// The two modes that the game passes to the shell's `stopSound`.
inline constexpr int kStopOneInstance = 1;
inline constexpr int kStopEveryInstance = 10000;

/// An id is a `KSRSound`.
class KSRSoundMgr : public SoundMgr {
public:
    static void _playSound(int id);
    static void _playSoundLooped(int id);
    static void _playMusic(int id);
    static void _stopSound(int id, int mode);
    static void _stopSounds();
    static void _stopMusic();
    static void _stopAll();
    static void _pause();
    static void _unpause();
};
