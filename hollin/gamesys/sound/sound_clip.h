// Sound through the handset's own clips. This platform creates none: its shell plays the sounds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/mc/media.h"

enum EnumGsClipType : int {
    CLIP_MA1 = 0,
    CLIP_MA2 = 1,
    CLIP_MA3 = 2,
    CLIP_MA5 = 3,
    CLIP_MA7 = 4,
    CLIP_SMAF = 5,
    CLIP_SMAF_AUDIO = 6,
    CLIP_SMAF_PHRASE = 7,
    CLIP_MIDI = 8,
    CLIP_MP3 = 9,
    CLIP_FILE = 10,
    CLIP_TERMINAL_RESOURCE = 11,
};

/// What the handset reports of a clip.
enum ClipState : int {
    CLIP_STATE_ERROR = -1,
    CLIP_STATE_IDLE = 0,
    CLIP_STATE_STOP_REQUESTED = 1,
    CLIP_STATE_STARTED = 2,
    CLIP_STATE_ENDED = 3,
    CLIP_STATE_STOPPED = 4,
};

inline constexpr int kMaxVolume = 100;
/// The source whose mute state silences the handset's key tones.
inline constexpr int kKeyToneSource = 3;
inline constexpr int kRequestedVibrationMs = 100;

/// The name by which the handset knows the format.
const char* clipTypeName(EnumGsClipType type);

/// The CRC-16 that ends a SMAF file.
uint16_t SmafCalcCheckSum(const uint8_t* data, size_t size);

class CGsSoundClip {
public:
    CGsSoundClip() = default;
    CGsSoundClip(const CGsSoundClip&) = delete;
    CGsSoundClip& operator=(const CGsSoundClip&) = delete;
    ~CGsSoundClip() { Destroy(); }

    /// Fails while the handset has a clip of ours.
    bool LoadData(const char* name, EnumGsClipType type);
    bool Play(int volume, bool loop, MC_MdaClipCallback report = ClipCB);
    /// Without a handset clip, this frees the data.
    void Stop();
    void Destroy();
    void SetVolume(int volume);
    /// Takes note of a `ClipState`, and acts on it.
    void SetState(int state);
    /// The handset's callback, which reports to the sound player's clip.
    static void ClipCB(__MC_MdaClip* clip, int state);

    bool hasData() const { return m_data != nullptr; }
    bool hasHandsetClip() const { return m_clip != nullptr; }
    bool holds(const __MC_MdaClip* clip) const { return clip != nullptr && m_clip == clip; }
    bool IsPlaying() const {
        return m_state != CLIP_STATE_IDLE && m_state != CLIP_STATE_ENDED &&
               m_state != CLIP_STATE_STOPPED;
    }
    bool isLooping() const { return m_looping; }
    int state() const { return m_state; }

    /// For the phones that ask for a stop which they do not mean.
    bool m_ignoreStopRequests = false;

private:
    KnlBuffer m_data;
    int m_size = 0;
    EnumGsClipType m_type = CLIP_MA1;
    __MC_MdaClip* m_clip = nullptr;
    int m_volume = kMaxVolume;
    bool m_looping = false;
    int m_state = CLIP_STATE_IDLE;
};
