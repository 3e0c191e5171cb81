/*
 * Mixes tones into one buffer of float samples and encodes it as Ogg Vorbis. `melody` parses notes
 * into calls of `tone`, which is a `glide` with equal pitches, and `glide` adds an oscillator's
 * output under a volume envelope. Since the buffer grows as needed and sounds are summed, they can
 * be added in any order and may overlap. Nothing is clamped until `encode` passes the samples to
 * the writer in blocks.
 */
#include "samples/toolkit/sound.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>

namespace samples {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kTurn = 6.283185307179586;

size_t sampleAt(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

class Oscillator {
public:
    explicit Oscillator(Wave wave) : m_wave(wave) {}

    double next(double pitch) {
        // The phase is a running sum, in turns from 0 up to 1, so a changing pitch bends the wave
        // without a jump. At 441 Hz each sample adds 0.02.
        m_phase = std::fmod(m_phase + pitch / kSampleRate, 1);
        switch (m_wave) {
            case Wave::kSine:
                return std::sin(kTurn * m_phase);
            case Wave::kTriangle:
                // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
                return 4 * std::abs(m_phase - 0.5) - 1;
            case Wave::kSquare:
                // Half height, since a square wave carries more energy than a sine of the same
                // peak.
                return m_phase < 0.5 ? 0.5 : -0.5;
            case Wave::kNoise:
                return nextNoise(pitch);
        }
        return 0;
    }

private:
    // White noise through a one-pole low-pass filter. A lower cut-off lets less through, so
    // dividing by the root of `openness` keeps the loudness roughly even; at 1000 Hz `openness` is
    // about 0.25 and the result is doubled. The cut-off must be above 0, or this divides by zero.
    double nextNoise(double cutOff) {
        const double white = 2.0 * m_random() / std::minstd_rand::max() - 1;
        const double openness = 1 - std::exp(-kTurn * cutOff / kSampleRate);
        m_filtered += openness * (white - m_filtered);
        return m_filtered / std::sqrt(openness);
    }

    Wave m_wave;
    double m_phase = 0;
    double m_filtered = 0;
    // Default seeded, so each oscillator yields the same noise and a sound doesn't vary between
    // runs.
    std::minstd_rand m_random;
};

double pitchOf(const std::string& note) {
    // A letter's position is its semitone above C, the dots standing for the black keys. "Bb3" is
    // 12 * 3 + 11 - 1 = 46, which is 11 below A4 and so about 233 Hz.
    const size_t step = std::string("C.D.EF.G.A.B").find(note.front());
    if (step == std::string::npos || note.size() < 2 || !std::isdigit(note.back())) {
        throw std::runtime_error("not a note: " + note);
    }
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int semitone = 12 * (note.back() - '0') + static_cast<int>(step) + accidental;
    constexpr int kSemitoneOfA4 = 57;
    return 440 * std::pow(2, (semitone - kSemitoneOfA4) / 12.0);
}

// Feeds samples through libvorbis into an Ogg stream and collects the pages. The constructor
// already writes the headers; then come the `write` calls, one with a count of 0, and `flushPages`
// last. It can't be copied, as the library's structures point to one another.
class VorbisWriter {
public:
    VorbisWriter() {
        constexpr float kQuality = 0.3F;
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, 1, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("cannot start the Vorbis encoder");
        }
        vorbis_analysis_init(&m_state, &m_info);
        vorbis_block_init(&m_state, &m_block);
        ogg_stream_init(&m_stream, 1);
        writeHeaders();
    }

    VorbisWriter(const VorbisWriter&) = delete;
    VorbisWriter& operator=(const VorbisWriter&) = delete;

    ~VorbisWriter() {
        // In reverse order of setup; the info goes last because the encoder state refers to it.
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_state);
        vorbis_info_clear(&m_info);
    }

    /// A count of 0 ends the stream.
    void write(const float* samples, int count) {
        // Overlapping sounds can add up to more than full scale, so the sum is limited here.
        std::transform(samples, samples + count, vorbis_analysis_buffer(&m_state, count)[0],
                       [](float sample) { return std::clamp(sample, -1.0F, 1.0F); });
        vorbis_analysis_wrote(&m_state, count);
        // The encoder holds samples back until a block is complete, so one call may yield no
        // packets or several.
        while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&m_block, &packet);
            ogg_stream_packetin(&m_stream, &packet);
        }
    }

    const Bytes& flushPages() {
        // Flushing also forces out a page that isn't full, so it is kept for the end of the
        // headers and of the stream.
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) {
            m_file.insert(m_file.end(), page.header, page.header + page.header_len);
            m_file.insert(m_file.end(), page.body, page.body + page.body_len);
        }
        return m_file;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&m_stream, &header);
        }
        vorbis_comment_clear(&comment);
        // Vorbis requires the audio to begin on a fresh page after the headers.
        flushPages();
    }

    vorbis_info m_info{};
    vorbis_dsp_state m_state{};
    vorbis_block m_block{};
    ogg_stream_state m_stream{};
    Bytes m_file;
};

}  // namespace

Sound& Sound::glide(double start, double length, double fromPitch, double toPitch, Voice voice) {
    lengthenTo(start + length);
    Oscillator oscillator(voice.wave);
    const size_t first = sampleAt(start);
    for (size_t i = first; i < sampleAt(start + length); ++i) {
        const double time = static_cast<double>(i - first) / kSampleRate;
        const double rise = time / voice.attack;
        // The fall normally starts at 1 when the attack ends. For a sound shorter than twice the
        // attack, the divisor is held at `attack`, so it can't reach zero; the two slopes then
        // cross below full volume.
        const double fall = (length - time) / std::max(length - voice.attack, voice.attack);
        // Equal times cover equal musical intervals: from 200 to 800 Hz, the halfway pitch is 400,
        // not 500. Both pitches must be above 0.
        const double pitch = fromPitch * std::pow(toPitch / fromPitch, time / length);
        m_samples[i] +=
            static_cast<float>(voice.volume * std::min({rise, fall, 1.0}) * oscillator.next(pitch));
    }
    return *this;
}

Sound& Sound::tone(double start, double length, double pitch, Voice voice) {
    return glide(start, length, pitch, pitch, voice);
}

Sound& Sound::melody(double start, double beat, const std::string& notes, Voice voice) {
    std::vector<std::string> beats;
    std::istringstream words(notes);
    for (std::string word; words >> word;) {
        // Dropped before beats are counted, so a bar line takes no time.
        if (word != "|") {
            beats.push_back(word);
        }
    }
    for (size_t first = 0, end = 0; first < beats.size(); first = end) {
        // `end` passes over the holds. With a beat of 0.5, "C4 - . E4" plays C4 from 0 to 1 and E4
        // from 1.5 to 2. A "-" with nothing before it reaches `pitchOf`, which throws.
        for (end = first + 1; end < beats.size() && beats[end] == "-";) {
            ++end;
        }
        if (beats[first] != ".") {
            tone(start + beat * first, beat * (end - first), pitchOf(beats[first]), voice);
        }
    }
    // Rests at the end add no tone but still count towards the length.
    lengthenTo(start + beat * beats.size());
    return *this;
}

Bytes Sound::encode() const {
    constexpr size_t kBlock = 4096;
    VorbisWriter writer;
    for (size_t first = 0; first < m_samples.size(); first += kBlock) {
        writer.write(&m_samples[first],
                     static_cast<int>(std::min(kBlock, m_samples.size() - first)));
    }
    // Marks the end, which releases the samples the encoder still holds; the pages are complete
    // only after this.
    writer.write(nullptr, 0);
    return writer.flushPages();
}

void Sound::lengthenTo(double seconds) {
    // Only ever grows, and new samples are silent.
    m_samples.resize(std::max(m_samples.size(), sampleAt(seconds)));
}

}  // namespace samples
