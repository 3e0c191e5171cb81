/*
 * Builds numbered sound files from two tables. Effect rows become glides and tune rows become
 * melodies, both added to one map of sounds by id, so rows that share an id, even across the
 * tables, end up in the same file. Encoding starts only after both tables have been read.
 */
#include "samples/hollin/sounds/sounds.h"

#include <cstdio>
#include <map>

#include "samples/hollin/tables/table_builder.h"
#include "samples/toolkit/sound.h"

namespace samples {
namespace {

double secondsAt(const Csv& csv, size_t row, const std::string& column) {
    // The tables give times in thousandths: 250 becomes 0.25.
    return csv.number(row, column) / 1000.0;
}

Voice voiceAt(const Csv& csv, size_t row) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::kSine},
                                                       {"triangle", Wave::kTriangle},
                                                       {"square", Wave::kSquare},
                                                       {"noise", Wave::kNoise}};
    const auto wave = kWaves.find(csv.text(row, "wave"));
    if (wave == kWaves.end()) {
        // This call has to leave the function, because the next statement reads through `wave`.
        csv.fail(row, "the wave must be sine, triangle, square or noise");
    }
    return {wave->second, csv.number(row, "volume") / 100.0, secondsAt(csv, row, "attack")};
}

}  // namespace

void buildFootballSounds(const Folders& folders) {
    std::map<int, Sound> sounds;
    const Csv effects = readCsv(folders, "sounds/effects.csv");
    for (size_t row = 0; row < effects.rowCount(); ++row) {
        // Indexing creates the sound at the first row with its id; later rows add to it.
        sounds[effects.number(row, "id")].glide(
            secondsAt(effects, row, "start"), secondsAt(effects, row, "length"),
            effects.number(row, "from"), effects.number(row, "to"), voiceAt(effects, row));
    }
    const Csv tunes = readCsv(folders, "sounds/tunes.csv");
    for (size_t row = 0; row < tunes.rowCount(); ++row) {
        sounds[tunes.number(row, "id")].melody(0, secondsAt(tunes, row, "beat"),
                                               tunes.text(row, "notes"), voiceAt(tunes, row));
    }
    for (const auto& [id, sound] : sounds) {
        char name[32];
        // Id 7 gives "sound/007.ogg"; ids above 999 take more digits.
        std::snprintf(name, sizeof name, "sound/%03d.ogg", id);
        folders.writeData(name, sound.encode());
    }
}

}  // namespace samples
