// Writes particle emitter files (".ptc").
#pragma once

#include "formats/byte_writer.h"
#include "hollin/gamesys/particles/emitter_record.h"

namespace formats {

Bytes writePtc(const tagGsEmitter& emitter);

}  // namespace formats
