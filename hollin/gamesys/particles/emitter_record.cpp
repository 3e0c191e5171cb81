/*
 * Reads into a local record and hands it over only when all 51 bytes were there and the draw
 * operation is below `kDrawOpCount`.
 */
#include "hollin/gamesys/particles/emitter_record.h"

#include "hollin/platform/runtime/byte_reader.h"
#include "hollin/platform/runtime/resources.h"

bool loadEmitterRecord(const char* name, tagGsEmitter& record) {
    int length = 0;
    const KnlBuffer file(GcxLoadResData(name, &length));
    tagGsEmitter loaded;
    if (!ByteReader(file.get(), length).read(&loaded, kEmitterFileSize) ||
        loaded.drawOp >= kDrawOpCount) {
        return false;
    }
    record = loaded;
    return true;
}
