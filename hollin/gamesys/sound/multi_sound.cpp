/*
 * Plays numbered sound files on four channels of handset clips. `Play` tries to start a sound at
 * once; if the channel still has data, the channel is stopped and the sound reserved, and outside
 * `SpfOnly` mode `Run` tries it again on a later tick. The handset reports back through `ClipCB`,
 * and `Run` uses an ended clip to time the return of the music. `m_music` is the looping sound to
 * come back to, `m_reserved` the single sound that waits.
 */
#include "hollin/gamesys/sound/multi_sound.h"

#include <algorithm>
#include <cstring>

#include "hollin/platform/mc/kernel.h"

bool CGsMultiSoundClip::Play(int volume, bool loop) {
    // Set before the clip is started, so that a start reported during the call is measured too.
    m_lastEventTime = MC_knlCurrentTime();
    return CGsSoundClip::Play(volume, loop, ClipCB);
}

// With `Play` at 1000, the start at 1040 and the stop request at 3040, `m_playTime` is 40 and
// `m_pauseTime` 2000.
void CGsMultiSoundClip::report(int state) {
    const int64_t now = MC_knlCurrentTime();
    if (state == CLIP_STATE_STARTED) {
        m_playTime = now - m_lastEventTime;
        m_lastEventTime = now;
    } else if (state == CLIP_STATE_STOP_REQUESTED) {
        m_pauseTime = now - m_lastEventTime;
    }
    SetState(state);
}

// The callback is static and gets only the handset's clip, so the channel is searched for. A
// report is dropped when the player is gone or no channel holds the clip.
void CGsMultiSoundClip::ClipCB(__MC_MdaClip* clip, int state) {
    CGsMultiSound* sound = CGsMultiSound::instanceOrNull();
    if (CGsMultiSoundClip* channel = sound != nullptr ? sound->FindClip(clip) : nullptr) {
        channel->report(state);
    }
}

CGsMultiSound::CGsMultiSound(const char* folder, uint32_t restartDelayMs)
    : m_folder(folder != nullptr ? folder : ""), m_restartDelayMs(restartDelayMs) {
    InitDevice();
}

CGsMultiSound::~CGsMultiSound() {
    Destroy();
    RestoreDevice();
}

void CGsMultiSound::InitDevice() {
    CheckSoundDevice();
    MC_miscBackLight(true);
    m_volume = MC_mdaGetDefaultVolume();
    // Read before the key tone is muted, because `RestoreDevice` puts this value back.
    m_keyToneMutedAtStart = MC_mdaGetMuteState(kKeyToneSource);
    SetMuteKeyton();
    const std::string model = phoneModel();
    m_quirks = quirksOfPhone(model);
    // That phone loses only a single player's clip when it is suspended.
    m_quirks.destroyClipOnSuspend = m_quirks.destroyClipOnSuspend && model != "EV-W250";
}

uint32_t CGsMultiSound::CheckSoundDevice() {
    constexpr int kListSize = 512;
    // One byte longer than the size passed on, so the text stays terminated.
    char devices[kListSize + 1] = {};
    m_supportedTypes = 0;
    if (MC_knlGetSystemProperty("MEDIADEVICES", devices, kListSize) >= 0) {
        for (int type = CLIP_MA1; type <= CLIP_TERMINAL_RESOURCE; ++type) {
            const char* name = clipTypeName(static_cast<EnumGsClipType>(type));
            m_supportedTypes |= std::strstr(devices, name) != nullptr ? 1u << type : 0;
        }
    }
    return m_supportedTypes;
}

void CGsMultiSound::SetMuteKeyton() {
    MC_mdaSetMuteState(kKeyToneSource, true);
}

void CGsMultiSound::RestoreDevice() const {
    MC_mdaSetMuteState(kKeyToneSource, m_keyToneMutedAtStart);
    MC_miscBackLight(false);
}

bool CGsMultiSound::Load(int channel, int id) {
    char name[128] = {};
    const int result = m_fileKind == FileKind::Mmf
                           ? MC_knlSprintk(name, "%s/%03d.mmf", m_folder.c_str(), id)
                           : MC_knlSprintk(name, "%s/%03d.spf", m_folder.c_str(), id);
    return result == 0 && exists(channel) && m_channels[channel].LoadData(name, m_clipType);
}

// Spf files are heard in both Spf modes. Mmf files are heard in `MmfOnly`, and in `SpfAndMusic`
// only when they loop.
bool CGsMultiSound::isHeard(bool loop) const {
    if (m_fileKind == FileKind::Spf) {
        return m_playMode != PlayMode::MmfOnly;
    }
    return m_playMode == PlayMode::MmfOnly || (m_playMode == PlayMode::SpfAndMusic && loop);
}

bool CGsMultiSound::Play(int channel, int id, int volume, bool loop) {
    m_reserved = SOUND_NONE;
    if (!isHeard(loop)) {
        return true;
    }
    const bool audible = (volume == kDefaultVolume ? m_volume : volume) > 0;
    if (audible) {
        if (!PlaySound(channel, id, volume, loop)) {
            Reserve(channel, id, loop);
            return false;
        }
        m_lastChannel = channel;
        m_busy = true;
    }
    // Noted even at volume zero, when no clip was started, so that `Resume` still knows the music.
    if (loop) {
        m_music = id;
    }
    m_restartTime = 0;
    m_lastId = audible ? id : SOUND_NONE;
    return true;
}

bool CGsMultiSound::PlaySound(int channel, int id, int volume, bool loop) {
    // A channel with data is only stopped here. The false answer makes `Play` reserve the sound,
    // and it starts once the handset's clip is gone.
    if (exists(channel) && m_channels[channel].hasData()) {
        m_channels[channel].Stop();
        return false;
    }
    return Load(channel, id) &&
           m_channels[channel].Play(volume == kDefaultVolume ? m_volume : volume, loop);
}

void CGsMultiSound::Reserve(int channel, int id, bool loop) {
    if (!exists(channel)) {
        return;
    }
    if (m_channels[channel].isLooping() || m_quirks.stopBeforeReserve) {
        m_channels[channel].Stop();
    }
    m_reserved = id;
    m_reservedLoop = loop;
}

// The file kind and clip type stay set afterwards, so later `Load` calls also look for `.mmf`
// files until they are changed.
bool CGsMultiSound::playAsMusic(int id, bool loop) {
    m_fileKind = FileKind::Mmf;
    m_clipType = CLIP_MA3;
    return Play(kMusicChannel, id, kDefaultVolume, loop);
}

bool CGsMultiSound::ReserveProc() {
    // Copied first, because `Play` clears the reservation.
    const int id = m_reserved;
    const bool loop = m_reservedLoop;
    const auto isFree = [this](int channel) { return !m_channels[channel].hasHandsetClip(); };
    if (id == SOUND_NONE) {
        return false;
    }
    if (m_fileKind == FileKind::Mmf) {
        return isFree(kMusicChannel) && playAsMusic(id, loop);
    }
    // Both channels must be free, as the same sound is started on each.
    return isFree(0) && isFree(1) && Play(0, id, kDefaultVolume, loop) &&
           Play(1, id, kDefaultVolume, loop);
}

void CGsMultiSound::Run() {
    if (m_playMode == PlayMode::SpfOnly) {
        return;
    }
    noteEndOfClip();
    if (!m_busy && m_vibrationRequest != 0) {
        MC_mdaVibrator(kRequestedVibrationMs);
        m_vibrationRequest = 0;
    } else if (ReserveProc()) {
        // Leaves `m_busy` as `Play` set it, so a vibration waits until a tick that starts nothing
        // has cleared it.
        return;
    } else if (m_restartTime != 0 && m_restartTime <= MC_knlCurrentTime()) {
        m_restartTime = 0;
        // Empties the music channel first, since `PlaySound` refuses one that has data. `m_music`
        // survives this.
        Destroy();
        playAsMusic(m_music, true);
    } else {
        m_busy = false;
    }
}

void CGsMultiSound::noteEndOfClip() {
    CGsMultiSoundClip& clip = m_channels[m_lastChannel];
    if (clip.state() == CLIP_STATE_ENDED) {
        // Idle again, so that one end is handled once.
        clip.SetState(CLIP_STATE_IDLE);
        const bool musicResumes =
            m_restartDelayMs != 0 && m_music != SOUND_NONE && !clip.isLooping();
        // An effect that ends at 10000 with a delay of 500 brings the music back at 10500.
        m_restartTime = musicResumes ? MC_knlCurrentTime() + m_restartDelayMs : m_restartTime;
    }
}

void CGsMultiSound::Stop(int channel) {
    m_reserved = SOUND_NONE;
    if (!exists(channel)) {
        return;
    }
    if (m_channels[channel].isLooping()) {
        m_music = SOUND_NONE;
        m_restartTime = 0;
    }
    m_channels[channel].Stop();
}

void CGsMultiSound::StopAll() {
    for (int channel = 0; channel < kChannels; ++channel) {
        Stop(channel);
    }
}

void CGsMultiSound::ForcedStopBGM() {
    // If something else was played last, it may finish and only the music is forgotten.
    if (m_music == m_lastId) {
        StopAll();
    }
    m_music = SOUND_NONE;
    m_restartTime = 0;
}

void CGsMultiSound::Destroy() {
    m_reserved = SOUND_NONE;
    for (CGsMultiSoundClip& channel : m_channels) {
        channel.Destroy();
    }
}

void CGsMultiSound::Suspend() {
    // `Destroy` keeps `m_music`, so `Resume` starts the music again. `ForcedStopBGM` forgets it,
    // and `Resume` then only mutes the key tone.
    if (m_quirks.destroyClipOnSuspend) {
        Destroy();
    } else if (!m_quirks.keepClipOnSuspend) {
        ForcedStopBGM();
    }
    m_reserved = SOUND_NONE;
}

void CGsMultiSound::Resume() {
    if (m_music != SOUND_NONE) {
        playAsMusic(m_music, true);
    }
    SetMuteKeyton();
}

void CGsMultiSound::SetGlobalVolume(int volume) {
    m_volume = std::clamp(volume, 0, kMaxVolume);
    if (m_volume == 0) {
        StopAll();
        return;
    }
    for (CGsMultiSoundClip& channel : m_channels) {
        channel.SetVolume(m_volume);
    }
}

void CGsMultiSound::Vibrator(int milliseconds, int strength) {
    if (!m_quirks.limitedPlayer && m_vibrationOn && strength >= 1 && milliseconds >= 1) {
        m_vibrationRequest = milliseconds;
    }
}

bool CGsMultiSound::IsPlaying() const {
    return std::any_of(m_channels.begin(), m_channels.end(),
                       [](const CGsMultiSoundClip& channel) { return channel.IsPlaying(); });
}

CGsMultiSoundClip* CGsMultiSound::FindClip(const __MC_MdaClip* clip) {
    for (CGsMultiSoundClip& channel : m_channels) {
        if (channel.holds(clip)) {
            return &channel;
        }
    }
    return nullptr;
}
