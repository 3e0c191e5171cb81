// A game for testing the Java shell. It tells what it hears through analytics events.
#pragma once

/// What a finger does when it goes down in the top row, each button being that wide and high.
inline constexpr int kProbeButtonSize = 40;

enum ProbeButton : int {
    PROBE_EVERY_REQUEST,
    PROBE_COUNT,   ///< Adds to a stored value of each type, without a commit.
    PROBE_REPORT,  ///< Tells the stored values.
    PROBE_BACKUP,
    PROBE_RESTORE,  ///< Keeps the float.
    PROBE_VIDEO,
    PROBE_SOUND,  ///< Loops "hum.wav".
};
