#pragma once

namespace support {

/// The size of a long seeded run: whole in the desktop build, a sample of it in the slow builds
/// (sanitized or emulated).
constexpr int wholeOrSample(int whole, int sample) {
    return GAMES_DESKTOP ? whole : sample;
}

}  // namespace support
