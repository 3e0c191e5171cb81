// The handset's key-pad text entry. It composes nothing here: text comes whole from the shell.
#pragma once

#include <cstdint>

inline int MC_imGetSurpportModeCount() {
    return 4;
}
inline int MC_imSetCurrentMode(int /*mode*/) {
    return 1;
}

/// Leaves both buffers and both counts as they were.
inline int MC_imHandleInput(int8_t /*key*/, int /*eventType*/, char* /*finished*/,
                            int* /*finishedCount*/, char* /*composing*/, int* /*composingCount*/) {
    return 0;
}

inline const char* MC_imGetSupportedModes() {
    static constexpr char kModes[10] = "EN/S";
    return kModes;
}
