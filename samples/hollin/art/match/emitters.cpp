/*
 * Turns each row of "art/match/emitters.csv" into a particle emitter and writes it to the file
 * that the row names. emitterOf copies the columns into a tagGsEmitter, scaling those whose stored
 * unit differs from the table's, and formats::writePtc encodes the result.
 */
#include "samples/hollin/art/match/emitters.h"

#include "formats/ptc_writer.h"
#include "samples/toolkit/csv.h"

namespace samples {
namespace {

constexpr int kValuePerStrength = 256;
constexpr int kSpreadPerPixel = 4;

tagGsEmitter emitterOf(const Csv& table, size_t row) {
    const auto cell = [&](const char* column) { return table.number(row, column); };
    tagGsEmitter emitter;
    emitter.angle = cell("angle");
    emitter.angleSpread = cell("angle_spread");
    emitter.speed = cell("speed");
    emitter.speedSpread = cell("speed_spread");
    emitter.accelerationY = cell("gravity");
    emitter.emission = cell("emission");
    emitter.maxParticles = cell("particles");
    emitter.life = cell("life");
    emitter.lifeSpread = cell("life_spread");
    // The table gives pixels and the emitter takes quarters of them: a width of 10 becomes 40.
    emitter.birthSpreadX = cell("width") * kSpreadPerPixel;
    emitter.birthSpreadY = cell("height") * kSpreadPerPixel;
    emitter.drawOp = cell("draw");
    // A strength of 1 becomes 256.
    emitter.startValue = cell("first_strength") * kValuePerStrength;
    emitter.endValue = cell("last_strength") * kValuePerStrength;
    // No column feeds these three, so they are zero in every file.
    emitter.emissionSpread = 0;
    emitter.startValueSpread = 0;
    emitter.endValueSpread = 0;
    return emitter;
}

}  // namespace

void buildEmitters(const Folders& folders) {
    const std::string source = "art/match/emitters.csv";
    const Csv table(source, folders.readSource(source));
    for (size_t row = 0; row < table.rowCount(); ++row) {
        folders.writeData(table.text(row, "file"), formats::writePtc(emitterOf(table, row)));
    }
}

}  // namespace samples
