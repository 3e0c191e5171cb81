/*
 * Loads a sound resource, hands its bytes to a handset clip and acts on the states that the
 * handset reports. `LoadData` must come before `Play`, and `Destroy` must have freed one clip
 * before the next load. Reports arrive through `ClipCB`, which finds the clip by way of the
 * `CGsSound` singleton and drops them when there is none. An end or an error then frees both clip
 * and data.
 */
#include "hollin/gamesys/sound/sound_clip.h"

#include <algorithm>
#include <array>

#include "hollin/gamesys/sound/sound.h"
#include "hollin/platform/runtime/resources.h"

namespace {

constexpr std::array<const char*, CLIP_TERMINAL_RESOURCE + 1> kClipTypeNames = {
    "Yamaha_MA1", "Yamaha_MA2",  "Yamaha_MA3",        "Yamaha_MA5",
    "Yamaha_MA7", "Yamaha_SMAF", "Yamaha_SMAF-Audio", "Yamaha_SMAF-Phrase",
    "audio/MIDI", "audio/MP3",   "audio/FILE",        "audio/TERMRES"};

constexpr std::array<uint16_t, 256> makeCrcTable() {
    constexpr unsigned kPolynomial = 0x1021;
    std::array<uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned remainder = byte << 8;
        for (int bit = 0; bit < 8; ++bit) {
            remainder = (remainder << 1) ^ ((remainder & 0x8000) != 0 ? kPolynomial : 0);
        }
        // Bits shifted out above the sixteenth are still in `remainder`, and the cast drops them:
        // byte 1 ends as 0x11021 and is stored as 0x1021.
        table[byte] = static_cast<uint16_t>(remainder);
    }
    return table;
}

constexpr std::array<uint16_t, 256> s_aCRCTable = makeCrcTable();

}  // namespace

const char* clipTypeName(EnumGsClipType type) {
    return kClipTypeNames[type];
}

uint16_t SmafCalcCheckSum(const uint8_t* data, size_t size) {
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc = static_cast<uint16_t>(crc << 8 ^ s_aCRCTable[(crc >> 8) ^ data[i]]);
    }
    return static_cast<uint16_t>(~crc);
}

bool CGsSoundClip::LoadData(const char* name, EnumGsClipType type) {
    // The buffer whose address the clip was given must not be replaced while that clip exists.
    if (m_clip) {
        return false;
    }
    m_data.reset(GcxLoadResData(name, &m_size));
    m_type = type;
    return hasData();
}

bool CGsSoundClip::Play(int volume, bool loop, MC_MdaClipCallback report) {
    m_clip = MC_mdaClipCreate(clipTypeName(m_type), m_size, report);
    MC_mdaClipPutData(m_clip, m_data.get(), m_size);
    SetVolume(volume);
    m_looping = loop;
    return MC_mdaPlay(m_clip, loop) == 0;
}

void CGsSoundClip::Stop() {
    if (m_clip) {
        MC_mdaStop(m_clip);
    } else {
        Destroy();
    }
}

void CGsSoundClip::Destroy() {
    if (m_clip) {
        MC_mdaStop(m_clip);
        MC_mdaClipClearData(m_clip);
        MC_mdaClipFree(m_clip);
        m_clip = nullptr;
    }
    m_data.reset();
    m_size = 0;
}

void CGsSoundClip::SetVolume(int volume) {
    // The cast comes before the cap, so -1 becomes 255 and then 100, while 256 wraps to 0.
    m_volume = std::min<int>(static_cast<uint8_t>(volume), kMaxVolume);
    if (m_clip) {
        MC_mdaClipSetVolume(m_clip, m_volume);
    }
}

void CGsSoundClip::SetState(int state) {
    // An error is stored as an end, so `IsPlaying` is false after a failure and the clip is freed
    // below.
    m_state = state == CLIP_STATE_ERROR ? CLIP_STATE_ENDED : state;
    if (m_state == CLIP_STATE_STOP_REQUESTED && !m_looping && !m_ignoreStopRequests) {
        Stop();
    } else if (m_state == CLIP_STATE_ENDED) {
        Destroy();
    }
}

void CGsSoundClip::ClipCB(__MC_MdaClip* /*clip*/, int state) {
    if (CGsSound* sound = CGsSound::instanceOrNull()) {
        sound->clip().SetState(state);
    }
}
