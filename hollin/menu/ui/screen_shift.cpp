/*
 * Slides the frame buffer's picture in place, first by whole rows and then along each row, with
 * every move going through `bb_memshift`.
 */
#include "hollin/menu/ui/screen_shift.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "hollin/platform/runtime/screen_buffer.h"

void ScreenShift(CGcxScreenBuffer* screen, int dx, int dy) {
    const int width = screen->frameBuffer->width;
    const int height = screen->frameBuffer->height - screen->topRows;
    const uint32_t rowBytes = width * sizeof(Pixel16);
    Pixel16* pixels = screen->frameBuffer->pixels + screen->topRows * width;
    if (dy != 0) {
        // A `dy` of -2 moves the picture up by three rows, and one of 2 moves it down by three.
        bb_memshift(pixels, height * rowBytes, (std::abs(dy) + 1) * rowBytes, dy < 0, false);
    }
    // Each row is shifted on its own, so that pixels pushed off its end do not run into the next
    // row.
    for (int row = 0; dx != 0 && row < height; ++row) {
        bb_memshift(pixels + row * width, rowBytes, std::abs(dx) * sizeof(Pixel16), dx < 0, false);
    }
}

void bb_memshift(void* buffer, uint32_t length, uint32_t shift, bool towardsStart, bool rotate) {
    if (length == 0 || shift == 0) {
        return;
    }
    auto* bytes = static_cast<uint8_t*>(buffer);
    // A longer shift counts as the whole length; otherwise the unsigned `kept` would wrap round.
    shift = std::min(shift, length);
    const uint32_t kept = length - shift;
    if (rotate) {
        std::rotate(bytes, bytes + (towardsStart ? shift : kept), bytes + length);
    } else if (towardsStart) {
        std::memmove(bytes, bytes + shift, kept);
        std::memset(bytes + kept, 0, shift);
    } else {
        std::memmove(bytes + shift, bytes, kept);
        std::memset(bytes, 0, shift);
    }
}
