// All of the football game's services, for tests that need no top state.
#pragma once

#include "hollin/platform/mc/frame_buffer.h"
#include "tests/support/hollin/hollin_shell.h"
#include "tests/support/hollin/test_states.h"

namespace support {

/// While one exists, so do the screen, the application object and every singleton. No top state
/// does, so a tick draws and updates nothing. Give the shell its assets first.
class HollinServices {
public:
    explicit HollinServices(HollinShell& shell);
    ~HollinServices();
    HollinServices(const HollinServices&) = delete;
    HollinServices& operator=(const HollinServices&) = delete;

    Pixel16& at(int x, int y);

private:
    ReplacedStates m_noStates{[](TopState) { return nullptr; }};
};

}  // namespace support
