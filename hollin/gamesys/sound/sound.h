#pragma once

#include <cstdint>
#include <string>

#include "hollin/gamesys/singleton.h"
#include "hollin/gamesys/sound/phone_quirks.h"
#include "hollin/gamesys/sound/sound_clip.h"
#include "hollin/gamesys/sound/sound_ids.h"

/// Plays sounds by number, through the shell. The sound that loops is the music: it is remembered,
/// so that it can be started again after a pause.
class CGsSound : public CGsSingleton<CGsSound> {
public:
    static constexpr int kDefaultVolume = -1;
    /// The options count a volume in levels from 0 to 5.
    static constexpr int kVolumePerLevel = 20;

    /// `folder` holds the clip files, and may be null.
    CGsSound(EnumGsClipType type, const char* folder, uint32_t restartDelayMs);
    ~CGsSound();

    /// `volume` is ignored: the post and the click take the effect volume, all else the music's.
    bool Play(int id, int volume = kDefaultVolume, bool loop = false);
    /// Plays at the end of the tick, unless another sound is played or reserved first.
    void Reserve(int id, bool loop = false);
    bool ReserveProc();
    /// Once a tick.
    void Run();

    /// These concern the reservation, the remembered music and the clip. None reaches the shell.
    void Stop();
    void ForcedStopBGM();
    void Suspend();
    void Resume();

    /// 0 to 100.
    void SetGlobalVolumeBgm(int volume) { changeVolume(m_musicVolume, volume); }
    void SetGlobalVolumeSfx(int volume) { changeVolume(m_effectVolume, volume); }
    void SetGlobalVolume(int volume) { changeVolume(m_generalVolume, volume); }
    int musicVolume() const { return m_musicVolume; }
    int effectVolume() const { return m_effectVolume; }
    int music() const { return m_music; }

    /// The strength is ignored.
    void Vibrator(int milliseconds, int strength) const;

    void SetMuteKeyton();
    void RestoreDevice() const;
    /// Adapts the player to the phone model.
    void InitDevice();
    static bool IsNotContinuouslyLoopingPhone();

    /// Plays a file of the sound folder as a handset clip, unless the clip is still in use.
    bool PlaySound(int id, int volume, bool loop);
    bool IsPlaying() const;
    CGsSoundClip& clip() { return m_clip; }

    bool m_vibrationOn = true;
    bool m_vibrationRequested = false;  ///< The next `Run` vibrates briefly,
    bool m_vibrationHeld = false;       ///< or with this, the one after.
    PhoneQuirks m_quirks;

private:
    void changeVolume(int& setting, int volume);
    void noteEndOfClip();

    std::string m_folder;
    EnumGsClipType m_clipType = CLIP_MA1;
    CGsSoundClip m_clip;
    int m_music = SOUND_NONE;
    int m_clipMusic = SOUND_NONE;
    int m_reserved = SOUND_NONE;
    bool m_reservedLoop = false;
    int m_generalVolume = 0;
    int m_effectVolume = 0;
    int m_musicVolume = 0;
    int m_keyToneMutedAtStart = 0;
    int64_t m_restartTime = 0;  ///< When the music is due again after a clip; 0 for never.
    uint32_t m_restartDelayMs = 0;
};
