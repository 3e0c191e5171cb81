// A sound player of four channels, for handsets that play sound files themselves. This platform
// creates no clips, so the football game uses `CGsSound`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hollin/gamesys/singleton.h"
#include "hollin/gamesys/sound/phone_quirks.h"
#include "hollin/gamesys/sound/sound_clip.h"
#include "hollin/gamesys/sound/sound_ids.h"

class CGsMultiSoundClip : public CGsSoundClip {
public:
    bool Play(int volume, bool loop);
    /// Notes how long the handset took, then acts on the state.
    void report(int state);
    static void ClipCB(__MC_MdaClip* clip, int state);

    int64_t m_playTime = 0;   ///< Milliseconds from `Play` until the clip started,
    int64_t m_pauseTime = 0;  ///< and from then until it was asked to stop.

private:
    int64_t m_lastEventTime = 0;
};

class CGsMultiSound : public CGsSingleton<CGsMultiSound> {
public:
    static constexpr int kChannels = 4;
    static constexpr int kMusicChannel = 3;
    static constexpr int kDefaultVolume = -1;

    enum class FileKind { Mmf, Spf };
    /// What is heard. The rest is passed over as if it had played.
    enum class PlayMode { MmfOnly, SpfOnly, SpfAndMusic };

    CGsMultiSound(const char* folder, uint32_t restartDelayMs);
    virtual ~CGsMultiSound();

    void InitDevice();
    /// A bit for each `EnumGsClipType` that the handset plays.
    uint32_t CheckSoundDevice();
    static void SetMuteKeyton();
    void RestoreDevice() const;
    static bool IsNotContinuouslyLoopingPhone() { return cannotLoopContinuously(phoneModel()); }

    bool Load(int channel, int id);
    /// A sound that cannot start now is reserved, and false is answered.
    bool Play(int channel, int id, int volume, bool loop);
    bool PlaySound(int channel, int id, int volume, bool loop);
    void Reserve(int channel, int id, bool loop);
    bool ReserveProc();
    /// Once a tick.
    void Run();

    void Stop(int channel);
    void StopAll();
    void ForcedStopBGM();
    void Destroy();
    void Suspend();
    void Resume();
    void SetGlobalVolume(int volume);
    void Vibrator(int milliseconds, int strength);

    bool IsPlaying() const;
    CGsMultiSoundClip* FindClip(const __MC_MdaClip* clip);
    CGsMultiSoundClip& channel(int index) { return m_channels[index]; }
    int music() const { return m_music; }

    PlayMode m_playMode = PlayMode::MmfOnly;
    FileKind m_fileKind = FileKind::Mmf;
    EnumGsClipType m_clipType = CLIP_MA3;
    bool m_vibrationOn = true;
    int m_vibrationRequest = 0;  ///< Milliseconds.
    PhoneQuirks m_quirks;

private:
    static bool exists(int channel) { return channel >= 0 && channel < kChannels; }
    bool isHeard(bool loop) const;
    bool playAsMusic(int id, bool loop);
    void noteEndOfClip();

    std::string m_folder;
    std::array<CGsMultiSoundClip, kChannels> m_channels;
    int m_lastChannel = 0;
    int m_music = SOUND_NONE;
    int m_lastId = SOUND_NONE;
    int m_reserved = SOUND_NONE;
    bool m_reservedLoop = false;
    uint32_t m_supportedTypes = 0;
    int m_volume = 0;
    int m_keyToneMutedAtStart = 0;
    int64_t m_restartTime = 0;  ///< When the music is due again after a clip; 0 for never.
    uint32_t m_restartDelayMs = 0;
    bool m_busy = false;  ///< A clip has just started, so a vibration waits a tick.
};
