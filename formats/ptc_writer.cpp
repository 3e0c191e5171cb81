/*
 * Writes an emitter's fields in a fixed order as 16-bit and 32-bit values, closed by one byte. No
 * tag or count goes with them, so moving or resizing a field shifts all that follow.
 */
#include "formats/ptc_writer.h"

namespace formats {

Bytes writePtc(const tagGsEmitter& emitter) {
    ByteWriter file;
    file.u16(emitter.angle).u16(emitter.angleSpread);
    file.u32(emitter.speed).u32(emitter.speedSpread);
    file.u16(emitter.emission).u16(emitter.emissionSpread);
    file.u16(emitter.life).u16(emitter.lifeSpread);
    file.u32(emitter.startValue).u32(emitter.startValueSpread);
    file.u32(emitter.endValue).u32(emitter.endValueSpread);
    file.u32(emitter.accelerationX).u32(emitter.accelerationY);
    file.u16(emitter.birthSpreadX).u16(emitter.birthSpreadY);
    file.u16(emitter.maxParticles).u8(emitter.drawOp);
    return file.data();
}

}  // namespace formats
