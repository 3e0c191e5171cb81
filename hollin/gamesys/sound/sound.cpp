/*
 * Plays sounds by handing their ids to the Android shell, with one volume for two effects and
 * another for the rest. `Run` starts what waits, at most one thing a tick: a vibration, then a
 * reserved sound, then music that is due again. `m_music` keeps the last looping id for `Resume`.
 * `InitDevice` notes the key tone's mute state and the destructor puts it back.
 */
#include "hollin/gamesys/sound/sound.h"

#include <algorithm>

namespace {

constexpr int kLeastAudibleVolume = 40;
constexpr int kClipNameSize = 64;

}  // namespace

CGsSound::CGsSound(EnumGsClipType type, const char* folder, uint32_t restartDelayMs)
    : m_folder(folder ? folder : ""), m_clipType(type), m_restartDelayMs(restartDelayMs) {}

CGsSound::~CGsSound() {
    Stop();
    RestoreDevice();
}

bool CGsSound::Play(int id, int /*volume*/, bool loop) {
    // The caller's volume is ignored; the id alone picks the setting.
    const int volume = id == SOUND_POST || id == SOUND_CLICK ? m_effectVolume : m_musicVolume;
    m_reserved = SOUND_NONE;
    if (loop) {
        m_music = id;
    }
    if (volume == 0) {
        // The shell is told of silenced music twice.
        if (loop) {
            MC_androidPlaySound(id, volume, loop);
        }
        m_restartDelayMs = 0;
        m_clipMusic = SOUND_NONE;
    }
    MC_androidPlaySound(id, volume, loop);
    return true;
}

void CGsSound::Reserve(int id, bool loop) {
    // `ReserveProc` waits until the handset's clip is gone, and a looping clip would not end by
    // itself.
    if (m_clip.isLooping() || m_quirks.stopBeforeReserve) {
        m_clip.Stop();
    }
    m_reserved = id;
    m_reservedLoop = loop;
}

bool CGsSound::ReserveProc() {
    return m_reserved != SOUND_NONE && !m_clip.hasHandsetClip() &&
           Play(m_reserved, kDefaultVolume, m_reservedLoop);
}

void CGsSound::Run() {
    noteEndOfClip();
    if (m_vibrationRequested && !m_vibrationHeld) {
        MC_mdaVibrator(kRequestedVibrationMs);
        m_vibrationRequested = false;
        return;
    }
    if (ReserveProc()) {
        return;
    }
    if (m_restartTime != 0 && m_music != SOUND_NONE && m_restartTime <= MC_knlCurrentTime()) {
        Play(m_music, kDefaultVolume, true);
        // `Play` leaves this time alone, so without the reset the music would start again on each
        // tick.
        m_restartTime = 0;
    } else {
        // A held vibration is released by a tick that starts nothing, and goes out on the next.
        m_vibrationHeld = false;
    }
}

void CGsSound::noteEndOfClip() {
    if (m_clip.state() != CLIP_STATE_ENDED) {
        return;
    }
    m_clip.SetState(CLIP_STATE_IDLE);
    if (m_restartDelayMs != 0 && m_music != SOUND_NONE && !m_clip.isLooping()) {
        m_restartTime = MC_knlCurrentTime() + m_restartDelayMs;
    }
}

void CGsSound::Stop() {
    m_reserved = SOUND_NONE;
    // Stopping a clip that does not loop leaves `m_music` set, so the music can still come back.
    if (m_clip.isLooping()) {
        m_music = SOUND_NONE;
    }
    m_clip.Stop();
}

void CGsSound::ForcedStopBGM() {
    if (m_music == m_clipMusic) {
        Stop();
    }
    m_music = SOUND_NONE;
    m_restartTime = 0;
}

void CGsSound::Suspend() {
    if (m_quirks.destroyClipOnSuspend) {
        m_clip.Destroy();
    } else if (!m_quirks.keepClipOnSuspend) {
        // Stops the clip directly, because `Stop` would also forget looping music that `Resume`
        // needs.
        m_clip.Stop();
    }
    m_reserved = SOUND_NONE;
}

void CGsSound::Resume() {
    if (m_music != SOUND_NONE) {
        Play(m_music, kDefaultVolume, true);
    }
    SetMuteKeyton();
}

void CGsSound::changeVolume(int& setting, int volume) {
    if (volume == setting) {
        return;
    }
    // With `lowVolume` a setting of 25 is raised to 40, while 0 stays 0 and stops the clip.
    const int least = m_quirks.lowVolume && volume != 0 ? kLeastAudibleVolume : 0;
    setting = std::clamp(volume, least, kMaxVolume);
    if (setting == 0) {
        m_clip.Stop();
    } else {
        m_clip.SetVolume(setting);
    }
}

void CGsSound::Vibrator(int milliseconds, int /*strength*/) const {
    if (m_vibrationOn) {
        MC_androidVibrator(milliseconds);
    }
}

void CGsSound::SetMuteKeyton() {
    MC_mdaSetMuteState(kKeyToneSource, true);
}

void CGsSound::RestoreDevice() const {
    MC_mdaSetMuteState(kKeyToneSource, m_keyToneMutedAtStart);
}

void CGsSound::InitDevice() {
    // Cleared here and read last, so the default volume is set without regard to the handset's
    // quirks.
    m_quirks = {};
    m_clip.m_ignoreStopRequests = false;
    SetGlobalVolume(MC_mdaGetDefaultVolume());
    // Must be read before `SetMuteKeyton`, or the destructor would restore the muted state.
    m_keyToneMutedAtStart = MC_mdaGetMuteState(kKeyToneSource);
    SetMuteKeyton();
    m_quirks = quirksOfPhone(phoneModel());
}

bool CGsSound::IsNotContinuouslyLoopingPhone() {
    return cannotLoopContinuously(phoneModel());
}

bool CGsSound::PlaySound(int id, int volume, bool loop) {
    if (id < 0) {
        return false;
    }
    // A clip with data is only stopped; the caller has to try again later.
    if (m_clip.hasData()) {
        m_clip.Stop();
        return false;
    }
    char name[kClipNameSize] = {};
    const int formatted = m_folder.empty()
                              ? MC_knlSprintk(name, "%03d.mmf", id)
                              : MC_knlSprintk(name, "%s/%03d.mmf", m_folder.c_str(), id);
    return formatted == 0 && m_clip.LoadData(name, m_clipType) &&
           m_clip.Play(volume == kDefaultVolume ? m_generalVolume : volume, loop);
}

bool CGsSound::IsPlaying() const {
    // Speaks for `m_clip` alone, which `Play` does not touch.
    return m_clip.IsPlaying();
}
