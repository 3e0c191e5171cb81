/*
 * Passes sound and vibration requests straight on to the Java bridge, and gives a clip's memory
 * back to the counted heap.
 */
#include "hollin/platform/mc/media.h"

#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/mc/kernel.h"

void MC_androidPlaySound(int id, int volume, int loop) {
    playAndroidSound(id, volume, loop);
}
void MC_androidStopSound() {
    stopAndroidSound();
}
void MC_androidVibrator(int milliseconds) {
    androidVibrator(milliseconds);
}

int MC_mdaClipFree(__MC_MdaClip* clip) {
    // Null is reported as an error here, although `MC_knlFree` would accept it.
    if (!clip) {
        return M_E_INVALID;
    }
    MC_knlFree(clip);
    return M_E_SUCCESS;
}
