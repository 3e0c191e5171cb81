// Sound and vibration. The shell plays them; the handset's own clip calls give fixed answers, so
// that a sound player written for handsets that mix clips runs unchanged.
#pragma once

#include "hollin/platform/mc/error_codes.h"

/// `volume` runs from 0 to 100.
void MC_androidPlaySound(int id, int volume, int loop);
void MC_androidStopSound();
void MC_androidVibrator(int milliseconds);

struct __MC_MdaClip;
using MC_MdaClipCallback = void (*)(__MC_MdaClip* clip, int state);

inline __MC_MdaClip* MC_mdaClipCreate(const char* /*type*/, int /*size*/, MC_MdaClipCallback) {
    return nullptr;
}
inline int MC_mdaClipPutData(__MC_MdaClip* clip, const void* /*data*/, int length) {
    return clip ? length : M_E_INVALID;
}
/// A clip is a block of `MC_knlCalloc`.
int MC_mdaClipFree(__MC_MdaClip* clip);
inline int MC_mdaClipClearData(__MC_MdaClip*) {
    return 0;
}
inline int MC_mdaClipSetVolume(__MC_MdaClip*, int /*volume*/) {
    return 0;
}
inline int MC_mdaClipAllocPlayer(__MC_MdaClip*) {
    return 0;
}
inline int MC_mdaClipFreePlayer(__MC_MdaClip*) {
    return 0;
}
inline int MC_mdaPlay(__MC_MdaClip*, int /*loop*/) {
    return 0;
}
inline int MC_mdaStop(__MC_MdaClip*) {
    return 0;
}

inline int MC_mdaVibrator(int /*milliseconds*/) {
    return 0;
}
inline int MC_mdaSetMuteState(int /*source*/, int /*muted*/) {
    return 0;
}
inline int MC_mdaGetMuteState(int /*source*/) {
    return 0;
}
inline int MC_mdaGetDefaultVolume() {
    return 100;
}
inline void MC_mdaSetVolume(int /*volume*/) {}
inline int MC_miscBackLight(bool /*on*/) {
    return 0;
}
