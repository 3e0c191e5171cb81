/*
 * Synthesises the game's effects and its two tunes, and writes each to the file that the catalogue
 * names for its id. The voices below are shared instruments, and small helpers build families of
 * effects that differ in pitch or notes. Calls on a `Sound` are chained, each adding a layer with
 * its own start time.
 */
#include "samples/ksr/sound_files.h"

#include <utility>

#include "ksr/game/shell/catalogue/catalogue.h"
#include "samples/toolkit/sound.h"

namespace samples {
namespace {

// Changing a voice changes every sound that uses it: `kHum`, for example, serves the chewing, the
// other monster sounds and both gravity sounds. The last two voices belong to the tunes alone.
constexpr Voice kBell{Wave::kSine, 0.3};
constexpr Voice kPluck{Wave::kTriangle, 0.35};
constexpr Voice kHum{Wave::kTriangle, 0.35, 0.04};
constexpr Voice kBuzz{Wave::kSquare, 0.08};
constexpr Voice kClick{Wave::kNoise, 0.35, 0.001};
constexpr Voice kBreath{Wave::kNoise, 0.35, 0.05};
constexpr Voice kTuneLead{Wave::kSine, 0.13, 0.01};
constexpr Voice kTuneBass{Wave::kTriangle, 0.09, 0.02};

// The sound's id is also its index in the catalogue.
void write(const Folders& folders, KSRSound id, const Sound& sound) {
    folders.writeData(resourceCatalogue()[id].file, sound.encode());
}

// A click with a falling pluck just after it: a pitch of 330 drops to 231.
Sound snip(double pitch) {
    return Sound().tone(0, 0.04, 6000, kClick).glide(0.01, 0.16, pitch, pitch * 0.7, kPluck);
}

// Noise that falls to a third of its pitch, from 1800 to 600 for the first pump.
Sound puff(double pitch) {
    return Sound().glide(0, 0.25, pitch, pitch / 3, kBreath);
}

Sound chime(const char* notes) {
    return Sound().melody(0, 0.07, notes, kBell);
}

Sound munching() {
    Sound sound;
    // Each bite hums for 0.15 and the next starts 0.22 after it, which leaves a gap of 0.07. The
    // last bite ends at 0.81, before the rising hum at 0.95.
    for (const double start : {0.0, 0.22, 0.44, 0.66}) {
        sound.tone(start, 0.07, 1800, kClick).glide(start, 0.15, 240, 170, kHum);
    }
    return sound.glide(0.95, 0.3, 260, 390, kHum);
}

/// Played as a loop.
Sound crackle() {
    Sound sound;
    for (int spark = 0; spark < 10; ++spark) {
        // Sparks start every 0.06 but buzz for 0.09, so neighbours overlap by 0.03 and the buzz
        // has no gaps. The noise on top cycles through 3000, 3900 and 4800.
        sound.tone(0.06 * spark, 0.09, 110, kBuzz)
            .tone(0.06 * spark, 0.03, 3000 + 900 * (spark % 3), {Wave::kNoise, 0.12});
    }
    return sound;
}

// The two spike sounds are this one with its pitches exchanged: 180 to 300 for in, 300 to 180 for
// out.
Sound ratchet(double fromPitch, double toPitch) {
    return Sound().tone(0, 0.03, 4000, kClick).glide(0, 0.2, fromPitch, toPitch, kBuzz);
}

}  // namespace

void writePuzzleEffects(const Folders& folders) {
    // Numbered variants climb evenly: each rope snip lies three semitones above the one before
    // (330, 392, 466, 554), and each pump 400 higher. The two melodies of `SOUND_WIN` have to end
    // together: ten steps of 0.11 and five of 0.22 both make 1.1.
    const std::pair<KSRSound, Sound> effects[] = {
        {SOUND_TAP, Sound().glide(0, 0.07, 700, 520, kPluck)},
        {SOUND_BUBBLE_BREAK, Sound().tone(0, 0.02, 5000, kClick).glide(0, 0.07, 1300, 500, kBell)},
        {SOUND_BUBBLE, Sound().glide(0, 0.12, 300, 700, kBell).glide(0.09, 0.14, 450, 1000, kBell)},
        {SOUND_CANDY_BREAK,
         Sound().glide(0, 0.25, 7000, 1500, kClick).melody(0, 0.05, "E6 B5 G5 C5", kPluck)},
        {SOUND_MONSTER_CHEWING, munching()},
        {SOUND_MONSTER_CLOSE, Sound().glide(0, 0.18, 380, 230, kHum)},
        {SOUND_MONSTER_OPEN, Sound().glide(0, 0.25, 260, 480, kHum)},
        {SOUND_MONSTER_SAD, Sound().glide(0, 0.3, 390, 340, kHum).glide(0.3, 0.6, 330, 200, kHum)},
        {SOUND_ROPE_BLEAK_1, snip(330)},
        {SOUND_ROPE_BLEAK_2, snip(392)},
        {SOUND_ROPE_BLEAK_3, snip(466)},
        {SOUND_ROPE_BLEAK_4, snip(554)},
        {SOUND_ROPE_GET, Sound().glide(0, 0.13, 280, 640, kPluck)},
        {SOUND_SCRAPE, Sound().glide(0, 0.3, 1200, 3200, kBreath)},
        {SOUND_STAR_1, chime("C5 G5 - -")},
        {SOUND_STAR_2, chime("E5 B5 - -")},
        {SOUND_STAR_3, chime("G5 D6 G6 - - -")},
        {SOUND_ELECTRIC, crackle()},
        {SOUND_PUMP_1, puff(1800)},
        {SOUND_PUMP_2, puff(2200)},
        {SOUND_PUMP_3, puff(2600)},
        {SOUND_PUMP_4, puff(3000)},
        {SOUND_SPIDER_ACTIVATE, Sound().melody(0, 0.06, "E4 F4 E4 F4 Bb4", kBuzz)},
        {SOUND_SPIDER_FALL, Sound().glide(0, 0.55, 1200, 250, kBell)},
        {SOUND_SPIDER_WIN, Sound().melody(0, 0.09, "Bb4 . Bb4 G4 E4 -", kBuzz)},
        {SOUND_WHEEL, Sound().tone(0, 0.03, 2500, kClick).tone(0.07, 0.03, 2000, kClick)},
        {SOUND_WIN, Sound()
                        .melody(0, 0.11, "G4 C5 E5 D5 G5 - C6 - - -", kPluck)
                        .melody(0, 0.22, "C4 E4 G4 C4 -", kBell)},
        {SOUND_GRAVITY_OFF, Sound().glide(0, 0.35, 620, 180, kHum)},
        {SOUND_GRAVITY_ON, Sound().glide(0, 0.35, 180, 620, kHum)},
        {SOUND_CANDY_LINK, chime("A5 E5 A5 C#6 -")},
        {SOUND_TELEPORT,
         Sound().glide(0, 0.15, 900, 300, kBell).glide(0.13, 0.2, 300, 1400, kBell)},
        {SOUND_BOUNCER,
         Sound().glide(0, 0.08, 220, 130, kPluck).glide(0.06, 0.25, 150, 460, kPluck)},
        {SOUND_SPIKE_ROTATE_IN, ratchet(180, 300)},
        {SOUND_SPIKE_ROTATE_OUT, ratchet(300, 180)},
    };
    for (const auto& [id, sound] : effects) {
        write(folders, id, sound);
    }
}

void writePuzzleTunes(const Folders& folders) {
    // The lead has 16 bars of three beats, and the bass plays one note in each bar. Both therefore
    // last 48 beats, or 17.28; a change to one needs the same length in the other.
    constexpr double kWaltzBeat = 0.36;
    write(folders, MUSIC_MENU,
          Sound()
              .melody(0, kWaltzBeat,
                      "A4 C5 F5 | E5 - C5 | D5 F5 D5 | C5 - - | Bb4 D5 G5 | F5 - A4 | G4 A4 Bb4 | "
                      "C5 - - | A4 C5 F5 | G5 - E5 | F5 D5 Bb4 | A4 - C5 | D5 Bb4 G4 | "
                      "C5 - E4 | F4 A4 G4 | F4 - -",
                      kTuneLead)
              .melody(0, 3 * kWaltzBeat, "F3 C3 Bb2 F3 G3 F3 E3 C3 F3 C3 Bb2 F3 G3 C3 C3 F3",
                      kTuneBass));

    // Here a bar has eight beats and the bass plays two notes in it, four beats each. Eight bars
    // against 16 bass notes give both parts 64 beats, or 20.48.
    constexpr double kStrollBeat = 0.32;
    write(folders, MUSIC_GAME,
          Sound()
              .melody(0, kStrollBeat,
                      "D5 . B4 . G4 A4 B4 . | E5 . C5 . A4 - . . | F#4 . A4 . D5 C5 A4 . | "
                      "B4 . G4 . D4 - . . | E4 . G4 . B4 A4 G4 . | C5 . E5 . G5 - E5 . | "
                      "D5 . A4 . C5 B4 A4 . | G4 - - - . . . .",
                      kTuneLead)
              .melody(0, 4 * kStrollBeat, "G3 D3 A3 E3 D3 A3 G3 D3 E3 B2 C3 G3 D3 F#3 G3 G2",
                      kTuneBass));
}

}  // namespace samples
