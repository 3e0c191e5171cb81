// A small synthesiser for the effects and tunes. Times are in seconds, pitches in hertz.
#pragma once

#include <string>
#include <vector>

#include "samples/toolkit/folders.h"

namespace samples {

enum class Wave {
    kSine,
    kTriangle,
    kSquare,
    kNoise,  ///< Its pitch is where the hiss is cut off.
};

struct Voice {
    Wave wave = Wave::kSine;
    double volume = 0.4;    ///< Of full scale.
    double attack = 0.005;  ///< After it the sound dies away evenly until its end.
};

class Sound {
public:
    /// Mixes in a tone that glides from one pitch to the other.
    Sound& glide(double start, double length, double fromPitch, double toPitch, Voice voice = {});
    Sound& tone(double start, double length, double pitch, Voice voice = {});
    /// Mixes in notes, one beat each: "C4 F#4 Bb3". A "-" holds the last note, a "." rests, and
    /// "|" is only for the eye.
    Sound& melody(double start, double beat, const std::string& notes, Voice voice = {});

    /// Ogg Vorbis, one channel.
    Bytes encode() const;

private:
    void lengthenTo(double seconds);

    std::vector<float> m_samples;
};

}  // namespace samples
