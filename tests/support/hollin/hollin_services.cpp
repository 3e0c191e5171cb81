/*
 * Keeps the clet started for as long as the object lives, and gives access to the pixels of its
 * main frame buffer.
 */
#include "tests/support/hollin/hollin_services.h"

#include "hollin/platform/runtime/clet.h"

namespace support {

HollinServices::HollinServices(HollinShell& /*shell*/) {
    // `m_noStates` is already in force here, being a member, and it stays so until after
    // `destroyClet`.
    startClet();
}

HollinServices::~HollinServices() {
    destroyClet();
}

Pixel16& HollinServices::at(int x, int y) {
    const _MC_GrpFrameBuffer& screen = *GcxGetMainFrameBuffer();
    return screen.pixels[y * screen.width + x];
}

}  // namespace support
