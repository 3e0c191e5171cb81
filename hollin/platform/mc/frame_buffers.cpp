/*
 * Creates, frees and presents RGB565 buffers whose pixels lie in a malloc block of their own. The
 * screen buffer comes from the same creation call as the others, on the first request that finds a
 * platform width above zero, and stays in a static that the destroy call checks. Presenting passes
 * on the bare pixel pointer, so destroying a buffer tells the platform to forget that pointer
 * first.
 */
#include <cstdlib>
#include <cstring>
#include <limits>

#include "hollin/platform/gl/device_info.h"
#include "hollin/platform/mc/graphics.h"
#include "hollin/platform/mc/platform_size.h"

namespace {

constexpr int kBitsPerPixel = 16;
/// Four times what a pixel needs: the handset interface sizes a buffer this way at any depth.
constexpr int kReservedBytesPerPixel = 8;

_MC_GrpFrameBuffer* s_screen = nullptr;

}  // namespace

_MC_GrpFrameBuffer* MC_grpGetScreenFrameBuffer() {
    // Nothing is kept while the width is 0 or the allocation fails, so a later call tries again.
    // After the first success the size is fixed.
    if (!s_screen && platformGetFramebufferWidth() > 0) {
        s_screen = MC_grpCreateOffScreenFrameBuffer(platformGetFramebufferWidth(),
                                                    platformGetFramebufferHeight());
    }
    return s_screen;
}

_MC_GrpFrameBuffer* MC_grpCreateOffScreenFrameBuffer(int width, int height) {
    constexpr int kMostPixels = std::numeric_limits<int32_t>::max() / kReservedBytesPerPixel;
    // The width is also tested alone, because a height of 0 would let any width through to the
    // multiplication below. The product is taken in 64 bits, so it cannot wrap before it is
    // compared.
    if (width < 0 || height < 0 || width > kMostPixels || int64_t{width} * height > kMostPixels) {
        return nullptr;
    }
    const int bytesPerLine = width * kReservedBytesPerPixel;
    // The limit above keeps this within an int: 268435455 pixels give 2147483640 bytes. A buffer
    // of 240 x 320 takes 614400.
    const auto size = static_cast<size_t>(bytesPerLine * height);
    void* pixels = std::malloc(size);
    if (!pixels) {
        return nullptr;
    }
    // Two bytes of 0xFF make the pixel 0xFFFF, which is white.
    std::memset(pixels, 0xFF, size);
    return new _MC_GrpFrameBuffer{width, height, bytesPerLine, kBitsPerPixel,
                                  static_cast<Pixel16*>(pixels)};
}

void MC_grpDestroyOffScreenFrameBuffer(_MC_GrpFrameBuffer* buffer) {
    // Freeing the screen buffer would leave `s_screen` pointing at dead memory for the next
    // caller.
    if (buffer && buffer != s_screen) {
        // This has to precede the free, since these pixels may be the ones last passed to
        // `platformDrawBitmap`.
        platformForgetBitmap(buffer->pixels);
        std::free(buffer->pixels);
        delete buffer;
    }
}

void MC_grpFlushLcd(int /*display*/, const _MC_GrpFrameBuffer* buffer, int x, int y, int w, int h) {
    // The presenter reads a whole frame from the pointer that it is given.
    if (buffer && buffer->width * buffer->height >= kFrameWidth * kFrameHeight) {
        platformDrawBitmap(buffer->pixels, x, y, w, h);
    }
}

int MC_grpGetDisplayInfo(int /*display*/, _MC_GrpDisplayInfo* info) {
    info->bitsPerPixel = kBitsPerPixel;
    info->depth = kBitsPerPixel;
    info->width = platformGetFramebufferWidth();
    info->height = platformGetFramebufferHeight();
    // Two bytes a pixel, unlike the eight in a buffer's own field: a width of 240 gives 480 here
    // and 1920 there.
    info->bytesPerLine = info->width * static_cast<int>(sizeof(Pixel16));
    info->colorType = 1;
    // The masks are full-strength pixels: 0xF800 for red, 0x001F for blue and 0x07E0 for green.
    info->redMask = MC_grpGetPixelFromRGB(255, 0, 0);
    info->blueMask = MC_grpGetPixelFromRGB(0, 0, 255);
    info->greenMask = MC_grpGetPixelFromRGB(0, 255, 0);
    return 1;
}
